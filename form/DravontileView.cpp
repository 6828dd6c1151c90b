#include "form/DravontileView.h"

#include "engine/Analysis.h"
#include "engine/Explanation.h"
#include "engine/RubricToggling.h"
#include "form/CaseSheet.h"
#include "form/SymptomFormTemplate.h"
#include "framework/core/StandardCommands.h"
#include "framework/dialogs/DialogControls.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/docview/DataExchange.h"
#include "framework/docview/Document.h"
#include "framework/printing/DC.h"
#include "framework/printing/PrintInfo.h"
#include "knowledge/ScoreBoard.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace dravontile {

namespace {

// Every live form view, so that a click in one form can bring the ticks of
// all of them in line with the ScoreBoard.
std::vector<CDravontileView*>& OpenForms() {
    static std::vector<CDravontileView*> forms;
    return forms;
}

// The job's sheet, made by OnPreparePrinting; nullptr for a job that did not
// start there.
CCaseSheet* SheetOf(const CPrintInfo* info) {
    return info != nullptr ? static_cast<CCaseSheet*>(info->m_userData.get()) : nullptr;
}

// Lays the job's sheet out for its printer's page and sets the page count.
void LayOutSheet(CPrintInfo* info) {
    CCaseSheet* sheet = SheetOf(info);
    const QPagedPaintDevice* printer = info->GetPrinterDevice();
    if (sheet == nullptr || printer == nullptr)
        return;
    const UINT pages = static_cast<UINT>(sheet->LayOut(printer->pageLayout()));
    info->SetMaxPage(pages);
    // A range chosen for other paper keeps within the pages there are.
    info->m_fromPage = std::min(info->m_fromPage, pages);
    info->m_toPage = std::min(info->m_toPage, pages);
}

// The date and time of printing in the user's locale.
QString PrintedAt() {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), QLocale::ShortFormat);
}

// The report as one line for speech: its lines joined by ", ", without the
// tabs and line ends that lay it out in the box.
QString SpokenReport(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(QStringLiteral(", "));
}

} // namespace

const CRuntimeClass CDravontileView::runtimeClass{"CDravontileView", &CFormView::runtimeClass,
                                                  &CreateObjectOf<CDravontileView>};

const MessageMapEntry CDravontileView::messageEntries[] = {
    CommandEntry(BN_CLICKED, IDC_ANALYZE, Handler<&CDravontileView::OnAnalyze>),
    CommandRangeEntry(BN_CLICKED, kFirstRubricId, kLastRubricId,
                      Handler<&CDravontileView::OnRubricClicked>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT, Handler<&CView::OnFilePrint>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT_DIRECT, Handler<&CView::OnFilePrint>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT_PREVIEW, Handler<&CView::OnFilePrintPreview>),
};
const MessageMap CDravontileView::messageMap{&CFormView::messageMap, messageEntries};

CDravontileView::CDravontileView() : CFormView(GetSymptomFormTemplate()), m_analysisText() {
    OpenForms().push_back(this);
}

CDravontileView::~CDravontileView() {
    auto& forms = OpenForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void CDravontileView::AssertValid() const {
    CFormView::AssertValid();
}

void CDravontileView::Dump(std::ostream& out) const {
    CFormView::Dump(out);
}

BOOL CDravontileView::PreCreateWindow(CREATESTRUCT& cs) {
    return CFormView::PreCreateWindow(cs);
}

void CDravontileView::DoDataExchange(CDataExchange* dx) {
    CFormView::DoDataExchange(dx);
    DDX_Text(dx, IDC_ANALYSIS_BOX, m_analysisText);
}

void CDravontileView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    ShowSelection();
    ResizeParentToFit(TRUE);
}

void CDravontileView::ShowSelection() {
    const ScoreBoard& board = GetScoreBoard();
    CDialogControls* controls = Controls();
    if (controls == nullptr)
        return;
    // The program's own change of the ticks: no click reaches OnRubricClicked.
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
        controls->SetCheck(static_cast<int>(id), board.IsRubricSelected(id));
}

void CDravontileView::OnRubricClicked(UINT id) {
    UpdateData(TRUE);
    ToggleRubric(GetScoreBoard(), static_cast<RubricId>(id));
    UpdateData(FALSE);
    for (CDravontileView* form : OpenForms())
        form->ShowSelection();
}

BOOL CDravontileView::OnPreparePrinting(CPrintInfo* info) {
    if (info == nullptr)
        return FALSE;
    CDocument* document = GetDocument();
    info->m_userData = std::make_shared<CCaseSheet>(
        CExplanation(GetScoreBoard()), document != nullptr ? document->GetTitle() : QString(),
        PrintedAt());
    if (!DoPreparePrinting(info))
        return FALSE;
    LayOutSheet(info);
    return TRUE;
}

void CDravontileView::OnPreparePrintDialog(CPrintInfo* info) {
    LayOutSheet(info);
}

void CDravontileView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CDravontileView::OnPrint(CDC* dc, CPrintInfo* info) {
    const CCaseSheet* sheet = SheetOf(info);
    if (sheet != nullptr && dc != nullptr && dc->GetPainter() != nullptr)
        sheet->DrawPage(*dc->GetPainter(), static_cast<int>(info->m_nCurPage));
}

void CDravontileView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CDravontileView::OnAnalyze() {
    UpdateData(TRUE);
    const AnalysisResult result = RunAnalysis(GetScoreBoard());
    m_analysisText = QString::fromStdString(result.BoxText);
    if (result.SelectionMissing)
        AfxMessageBox(QStringLiteral("Please select at least one symptom"), MB_OK);
    UpdateData(FALSE);
    // The result in sight, and told to a screen reader: the box's own text
    // changes are not presented while the focus is elsewhere.
    ScrollToControl(IDC_ANALYSIS_BOX);
    AnnounceToAssistiveTools(SpokenReport(m_analysisText));
}

} // namespace dravontile
