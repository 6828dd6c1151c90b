#include "framework/platform/ShellRequestClient.h"

#include "framework/platform/ShellRequestServer.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QtEndian>

#include <array>

namespace dravontile {

CShellRequestClient::Result CShellRequestClient::Send(const QString& socketPath,
                                                      const QByteArray& commandText, int timeoutMs,
                                                      int answerTimeoutMs) {
    if (commandText.isEmpty() || commandText.size() > CShellRequestServer::kMaxRequestBytes)
        return Result::Rejected;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return Result::NoServer;

    std::array<uchar, 4> header{};
    qToBigEndian<quint32>(static_cast<quint32>(commandText.size()), header.data());
    // The server reads nothing before the whole request is there: a request
    // that could not be sent whole (the server turned it away, or took none
    // of it in time) was not carried out, and may be sent again.
    if (socket.write(reinterpret_cast<const char*>(header.data()), header.size()) < 0 ||
        socket.write(commandText) < 0)
        return Result::Busy;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return Result::Busy;
    }
    const QDeadlineTimer answerDeadline(answerTimeoutMs); // negative: for ever
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < 16) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(static_cast<int>(answerDeadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    if (answer == "OK\n")
        return Result::Accepted;
    if (answer == "ERROR\n")
        return Result::Rejected;
    if (answer == "BUSY\n")
        return Result::Busy;
    return Result::Failed;
}

} // namespace dravontile
