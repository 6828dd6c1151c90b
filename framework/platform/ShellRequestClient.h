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
        Accepted, // the server parsed the text and will carry it out
        Rejected, // the server answered that the text is malformed
        NoServer, // nobody listens at the socket (no program runs)
        Failed    // connected, but no complete answer within the time
    };

    // commandText in CShellCommandParser syntax; timeoutMs bounds the whole
    // exchange.
    static Result Send(const QString& socketPath, const QByteArray& commandText, int timeoutMs);
};

} // namespace dravontile
