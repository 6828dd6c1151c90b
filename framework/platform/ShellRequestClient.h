#pragma once

// Sends one command text to a running program's CShellRequestServer and waits
// for its answer. Blocking: meant for the launcher and for tests, not for the
// user-interface thread of the program itself.

#include <QByteArray>
#include <QString>

namespace dravontile {

class CShellRequestClient {
public:
    enum class Result {
        Accepted, // the program carried every command out
        Rejected, // the text is malformed, or a command could not be carried out
        NoServer, // nobody listens at the socket (no program runs), or
                  // nobody accepted the connection in time
        Busy,     // the program did not take the request (it serves as many
                  // as it may, or took none of it in time): nothing was
                  // carried out, and the request may be sent again
        Lost,     // the request was sent whole, then the connection ended
                  // before any answer (the program went): it may be sent
                  // again, to whichever program serves then
        Failed    // no complete answer: the program gave no sign of life
                  // in time, or answered with something else
    };

    // commandText in CShellCommandParser syntax. timeoutMs bounds connecting
    // and sending; once the text is sent, answerTimeoutMs bounds each wait
    // for a sign of life (the answer, or the "WAIT" that the program sends
    // while it carries the request out, which may wait for the user), -1
    // waiting until the program answers or closes the connection.
    static Result Send(const QString& socketPath, const QByteArray& commandText, int timeoutMs,
                       int answerTimeoutMs = -1);
};

} // namespace dravontile
