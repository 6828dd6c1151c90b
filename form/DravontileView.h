#pragma once
// CDravontileView: the form view of every document window. It shows form
// template 101 and connects it to the repertorisation engine: each change
// of a rubric check box's tick by the user (a click, Space, an assistive
// tool's Toggle or Press action) toggles that rubric on the process-wide
// ScoreBoard once; a click on ANALYZE ranks the scores, shows the report in
// the analysis box, scrolls the box into sight and tells the report to
// assistive tools.
//
// The view owns only the text of its analysis box (m_analysisText). The
// ticks of every open form show the ScoreBoard's RubricSelected flags: a new
// form starts with its boxes as the flags stand, and after a click in any
// form every open form's boxes are set to the flags again. The engine never
// reads a check box.

#include "framework/docview/FormView.h"
#include "knowledge/RubricCatalogue.h"

namespace dravontile {

class CDravontileView : public CFormView {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CDravontileView();
    ~CDravontileView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnInitialUpdate() override;

    // Printing and print preview draw the case sheet (CCaseSheet) of the
    // ScoreBoard as it stands when the job starts: OnPreparePrinting makes
    // the sheet, keeps it with the job (CPrintInfo::m_userData), lays it out
    // for the printer's page before the Print dialog (so that the dialog
    // offers the page range) and again for the printer and paper chosen,
    // and sets the page count; OnPrint draws the page. Print and preview
    // draw through the same code.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPreparePrintDialog(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    // Sets this form's rubric check boxes to the ScoreBoard's flags.
    void ShowSelection();

    CString m_analysisText; // text of the analysis box, control 1001

protected:
    // BN_CLICKED of a rubric check box, once per change of its tick by the
    // user (never for ShowSelection's); `id` is the rubric's RubricId.
    void OnRubricClicked(UINT id);
    // BN_CLICKED of ANALYZE, control 1000.
    void OnAnalyze();
};

} // namespace dravontile
