/*
 * Turns an argument list into a CCommandLineInfo record. ParseCommandLine decides for each
 * argument whether it is a switch, and ParseParam passes it on to ParseSwitch or ParseParameter.
 * The record doubles as the parser's state: the command set so far and the names already filled
 * decide where the next parameter goes. The final command is settled by the argument flagged as
 * last, so an empty list leaves the record unchanged.
 */
#include "framework/platform/CommandLineInfo.h"

namespace dravontile {

void CCommandLineInfo::ParseParam(const QString& param, bool isFlag, bool isLast) {
    if (isFlag)
        ParseSwitch(param);
    else
        ParseParameter(param);
    if (isLast)
        Finish();
}

void CCommandLineInfo::ParseSwitch(const QString& name) {
    if (name == u"p") {
        m_nShellCommand = FilePrint;
    } else if (name == u"pt") {
        m_nShellCommand = FilePrintTo;
    } else if (name == u"dde") {
        m_nShellCommand = FileDDE;
    } else if (name.compare(u"Unregister", Qt::CaseInsensitive) == 0 ||
               name.compare(u"Unregserver", Qt::CaseInsensitive) == 0) {
        m_nShellCommand = AppUnregister;
    } else if (name.compare(u"Embedding", Qt::CaseInsensitive) == 0) {
        m_bRunEmbedded = true;
        m_bShowSplash = false;
    } else if (name.compare(u"Automation", Qt::CaseInsensitive) == 0) {
        m_bRunAutomated = true;
        m_bShowSplash = false;
    }
    // Any other switch is ignored.
}

// Order counts: "a.dvn -pt lp" stores lp as the printer, while "a.dvn lp -pt" drops it because the
// command is not yet FilePrintTo.
void CCommandLineInfo::ParseParameter(const QString& parameter) {
    if (m_strFileName.isEmpty())
        m_strFileName = parameter;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.isEmpty())
        m_strPrinterName = parameter;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.isEmpty())
        m_strDriverName = parameter;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.isEmpty())
        m_strPortName = parameter;
    // Further parameters are ignored.
}

void CCommandLineInfo::Finish() {
    // Only the default command changes, so "-p a.dvn" stays FilePrint.
    if (m_nShellCommand == FileNew && !m_strFileName.isEmpty())
        m_nShellCommand = FileOpen;
}

namespace {

// Absolute paths begin with "/" here too: "/" makes a switch only of a name
// that cannot be a path.
bool IsSlashSwitch(const QString& argument) {
    return argument.startsWith(u'/') && argument.indexOf(u'/', 1) < 0 && !argument.contains(u'.');
}

} // namespace

void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info) {
    bool switchesEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool isLast = i + 1 == arguments.size();
        if (!switchesEnded && argument == u"--") {
            switchesEnded = true;
            // The separator itself is not passed on; without this call "a.dvn --" would skip
            // Finish() and stay FileNew.
            if (isLast)
                info.ParseParam(QString(), true, true); // an empty switch: ignored
            continue;
        }
        const bool isFlag =
            !switchesEnded && (argument.startsWith(u'-') || IsSlashSwitch(argument));
        info.ParseParam(isFlag ? argument.sliced(1) : argument, isFlag, isLast);
    }
}

} // namespace dravontile
