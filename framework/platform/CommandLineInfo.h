#pragma once

#include <QString>
#include <QStringList>

namespace dravontile {

// What the command line asks the program to do at start-up: the record that
// ParseCommandLine fills and the application's start-up carries out.
//
// Arguments are read in order. An argument is a switch when it begins with "-"
// or "/"; its name is the rest of the argument. Known switches:
//     "p"                        print the file, then end    (exact case)
//     "pt"                       print the file on the named printer, then end
//                                                            (exact case)
//     "dde"                      start hidden, wait for the desktop's request
//                                                            (exact case)
//     "Unregister", "Unregserver" remove the program's settings and end
//                                                            (any case)
//     "Embedding", "Automation"  do not show the splash window (any case)
// Any other switch is ignored. Every other argument is a parameter: the first
// is the file name; for "pt" the next three are the printer, driver and port
// names; further parameters are ignored. A file name with no switch (or with
// only ignored switches) turns "new document" into "open that file".
//
// Two rules that keep file names intact on this system, where absolute paths
// begin with "/":
//   - "/" starts a switch only when neither a further "/" nor a "." follows
//     (no switch name holds either), so "/home/anna/Smith.dvn" and "/a.dvn"
//     are file names while "/p" is a switch;
//   - after the argument "--" every argument is a parameter, so a file whose
//     name begins with "-" can be named ("-- -notes.dvn").
// An argument that is only "-" or "/" is an (ignored) switch with no name.
class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,       // create one new document (no arguments)
        FileOpen,      // open m_strFileName
        FilePrint,     // open m_strFileName, print it on the default printer, end
        FilePrintTo,   // as FilePrint, on m_strPrinterName / m_strDriverName / m_strPortName
        FileDDE,       // stay hidden and wait for the desktop to send a request
        AppUnregister, // remove the program's settings and registration, end
        FileNothing,   // do nothing (for callers that build a record by hand)
    };

    virtual ~CCommandLineInfo() = default;

    // Takes one argument. `param` is the switch name without its "-" or "/"
    // when `isFlag`, else the whole argument; `isLast` is true for the last
    // argument, after which the record is complete.
    virtual void ParseParam(const QString& param, bool isFlag, bool isLast);

    ShellCommand m_nShellCommand = FileNew;
    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;  // "Embedding" was given
    bool m_bRunAutomated = false; // "Automation" was given
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;

private:
    void ParseSwitch(const QString& name);
    void ParseParameter(const QString& parameter);
    void Finish();
};

// Fills `info` from `arguments`, the command line WITHOUT the program's own
// name. Qt's own options ("-platform", "-reverse", ...) are no exception:
// they are switches like any other, and ignored.
void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info);

} // namespace dravontile
