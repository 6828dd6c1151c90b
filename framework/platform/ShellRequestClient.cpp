#include "framework/platform/ShellRequestClient.h"

#include "framework/platform/ShellRequestServer.h"
#include "framework/platform/UnixSocket.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <poll.h>

namespace dravontile {

namespace {

// How often a client whose connection found the listener's queue full
// knocks again, until its time is up.
constexpr int kConnectRetryMs = 10;
// The longest line of an answer, "ERROR\n".
constexpr qsizetype kLongestLine = 6;

int RemainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime()); // -1 for ever
}

// Sends all of `bytes` before `deadline`; false when the peer went away or
// took none of it in time.
bool SendAll(CUnixSocket& socket, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qint64 sent = 0;
    while (sent < bytes.size()) {
        int error = 0;
        const qint64 now = socket.Send(bytes.constData() + sent, bytes.size() - sent, error);
        if (now >= 0) {
            sent += now;
            continue;
        }
        if (error != EAGAIN || !socket.WaitFor(POLLOUT, RemainingMs(deadline)))
            return false;
    }
    return true;
}

} // namespace

CShellRequestClient::Result CShellRequestClient::Send(const QString& socketPath,
                                                      const QByteArray& commandText, int timeoutMs,
                                                      int answerTimeoutMs) {
    if (commandText.isEmpty() || commandText.size() > CShellRequestServer::kMaxRequestBytes)
        return Result::Rejected;
    const QDeadlineTimer deadline(timeoutMs);
    CUnixSocket socket = CUnixSocket::Open();
    if (!socket.IsOpen())
        return Result::NoServer;
    for (;;) {
        const int error = socket.Connect(socketPath);
        if (error == 0)
            break;
        if (error != EAGAIN || deadline.hasExpired())
            return Result::NoServer;
        QThread::msleep(kConnectRetryMs);
    }

    std::array<uchar, 4> header{};
    qToBigEndian<quint32>(static_cast<quint32>(commandText.size()), header.data());
    // The server reads nothing before the whole request is there: a request
    // that could not be sent whole (the server turned it away, or took none
    // of it in time) was not carried out, and may be sent again.
    if (!SendAll(socket,
                 QByteArray(reinterpret_cast<const char*>(header.data()), header.size()) +
                     commandText,
                 deadline))
        return Result::Busy;

    // Lines until the answer: "WAIT\n" says the program lives.
    QByteArray line;
    for (;;) {
        if (!socket.WaitFor(POLLIN, answerTimeoutMs))
            return Result::Failed;
        char byte = 0;
        int error = 0;
        const qint64 got = socket.Receive(&byte, 1, error);
        if (got < 0 && error == EAGAIN)
            continue;
        if (got <= 0)
            return line.isEmpty() ? Result::Lost : Result::Failed;
        line += byte;
        if (byte != '\n') {
            if (line.size() >= kLongestLine)
                return Result::Failed;
            continue;
        }
        if (line == "OK\n")
            return Result::Accepted;
        if (line == "ERROR\n")
            return Result::Rejected;
        if (line == "BUSY\n")
            return Result::Busy;
        if (line != "WAIT\n")
            return Result::Failed;
        line.clear();
    }
}

} // namespace dravontile
