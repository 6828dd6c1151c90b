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
        Failed    // connected, but no complete answer
    };

    // commandText in CShellCommandParser syntax. timeoutMs bounds connecting
    // and sending; answerTimeoutMs bounds the wait for the answer once the
    // text is sent, -1 waiting until the program answers or closes the
    // connection (carrying a request out may wait for the user).
    static Result Send(const QString& socketPath, const QByteArray& commandText, int timeoutMs,
                       int answerTimeoutMs = -1);
};

} // namespace dravontile
