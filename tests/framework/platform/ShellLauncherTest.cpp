#include "framework/platform/ShellLauncher.h"
#include "framework/platform/LockFile.h"
#include "framework/platform/ShellRequestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dravontile {

namespace {

const QString kService = QStringLiteral("launcher-test");

// The launcher blocks, so it runs on another thread while this one serves.
int RunWhileServing(const CShellLauncher& launcher, const QStringList& arguments) {
    // The lambda refers to the caller's objects without copying them; they stay alive because this
    // function does not return before get() has the result.
    auto result = std::async(std::launch::async, [&] { return launcher.Run(arguments); });
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more pass delivers events that were posted between the last wait and the end of Run, so
    // that callers can count signals right away.
    QCoreApplication::processEvents();
    return result.get();
}

TEST(ShellLauncher, LauncherAndProgramNamesPair) {
    EXPECT_EQ(CShellLauncher::LauncherName(QStringLiteral("sampler")), "sampler-open");
    // The suffix is matched exactly and with its case, and removed once: "a-open-open" gives
    // "a-open". An empty result means the name is not a launcher's, which includes "-open", where
    // nothing would be left in front of the suffix.
    const struct {
        const char* launcher;
        const char* program;
    } rows[] = {{"sampler-open", "sampler"},
                {"a-open-open", "a-open"},
                {"-open", ""},
                {"sampler", ""},
                {"sampler-Open", ""},
                {"", ""}};
    for (const auto& row : rows)
        EXPECT_EQ(CShellLauncher::ProgramNameOf(QString::fromUtf8(row.launcher)),
                  QString::fromUtf8(row.program))
            << row.launcher;
}

TEST(ShellLauncher, HandsEachRequestToTheRunningProgram) {
    CShellRequestServer server;
    ASSERT_EQ(server.Listen(kService), CShellRequestServer::ListenResult::Listening);
    // No file exists at this path, so a status of 0 cannot come from a newly started program but
    // only from the server listening above.
    const CShellLauncher launcher(QStringLiteral("/nonexistent/dravontile"), kService);
    const QString cwd = QDir::currentPath();
    // A relative name arrives joined to the current folder, because the program may run in another
    // one. The byte 0xE9, which is not valid UTF-8 here, is held as the lone surrogate 0xDC00 +
    // 0xE9 = 0xDCE9. The empty printer argument keeps its place, so "usb" stays the fourth value.
    const struct {
        QStringList arguments;
        QString verb;
        QStringList received;
    } cases[] = {
        {{"open", "/data/\"odd\" name.dvn"}, "open", {"/data/\"odd\" name.dvn"}},
        {{"open", "relative.dvn"}, "open", {cwd + "/relative.dvn"}},
        // Latin-1 "caf\xE9.dvn": the bytes of the name travel as they are.
        {{"open", QStringView(u"/data/caf\xDCE9.dvn").toString()},
         "open",
         {QStringView(u"/data/caf\xDCE9.dvn").toString()}},
        {{"print", "/data/a.dvn"}, "print", {"/data/a.dvn"}},
        {{"printto", "/data/a.dvn", "Laser", "", "usb"},
         "printto",
         {"/data/a.dvn", "Laser", "", "usb"}},
    };
    for (const auto& c : cases) {
        // A new spy for each case starts its count at zero, so a request delivered twice would
        // show as 2.
        QSignalSpy spy(&server, &CShellRequestServer::commandReceived);
        EXPECT_EQ(RunWhileServing(launcher, c.arguments), 0) << c.arguments.join(' ').toStdString();
        // This has to be an assertion that ends the test, since the next lines read the first
        // entry of the spy.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), c.verb);
        EXPECT_EQ(spy.at(0).at(1).toStringList(), c.received);
    }
}

// A request the program could not carry out: status 1 and one line on
// standard error naming what failed.
TEST(ShellLauncher, RequestTheProgramCouldNotCarryOutFailsWithOneLine) {
    CShellRequestServer server;
    ASSERT_EQ(server.Listen(kService), CShellRequestServer::ListenResult::Listening);
    // Returning false makes the server report the request as failed, although it was received and
    // understood.
    server.SetHandler([](const QString&, const QStringList&) { return false; });
    const CShellLauncher launcher(QStringLiteral("/nonexistent/dravontile"), kService);
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"open", "/data/a.dvn"}, "launcher-test-open: the program could not open /data/a.dvn\n"},
        {{"print", "/data/a.dvn"}, "launcher-test-open: the program could not print /data/a.dvn\n"},
        {{"printto", "/data/a.dvn", "NoSuch", "drv", "port"},
         "launcher-test-open: the program could not print /data/a.dvn on the printer \"NoSuch\"\n"},
    };
    for (const auto& c : cases) {
        // The capture covers the whole process, so it also catches what the launcher writes from
        // its own thread. It has to be ended by GetCapturedStderr before the next round begins
        // another one.
        testing::internal::CaptureStderr();
        const int status = RunWhileServing(launcher, c.arguments);
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(error, c.message);
    }
}

TEST(ShellLauncher, WrongUseIsRefusedWithoutSending) {
    CShellRequestServer server;
    ASSERT_EQ(server.Listen(kService), CShellRequestServer::ListenResult::Listening);
    QSignalSpy spy(&server, &CShellRequestServer::commandReceived);
    const CShellLauncher launcher(QStringLiteral("/nonexistent/dravontile"), kService);
    // In turn: an empty file name, one name too many, a printto without its printer values, and an
    // unknown verb.
    const QStringList wrong[] = {
        {"open", ""}, {"open", "a", "b"}, {"printto", "a"}, {"delete", "a"}};
    for (const QStringList& arguments : wrong)
        EXPECT_EQ(RunWhileServing(launcher, arguments), 2) << arguments.join(' ').toStdString();
    // The server was listening throughout, so a count of zero shows that the arguments were
    // refused before anything reached it.
    EXPECT_EQ(spy.count(), 0);
}

// With no program running the launcher starts it with /dde; this stand-in
// only notes its arguments and never answers, so the launcher gives up.
TEST(ShellLauncher, StartsTheProgramWithDdeWhenNoneRuns) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("dravontile"));
    const QString note = folder.filePath(QStringLiteral("started-with"));
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/started-with\"\n");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The path given is that of a launcher in the same folder, and that file need not exist: the
    // program is looked for beside it.
    EXPECT_EQ(CShellLauncher::FindExecutable(folder.filePath(QStringLiteral("dravontile-open")),
                                             QStringLiteral("dravontile")),
              program);

    const CShellLauncher launcher(program, QStringLiteral("nobody-runs"), 1000);
    // Run may block this thread directly, because no server in this process has to be served
    // meanwhile.
    EXPECT_EQ(launcher.Run({QStringLiteral("open"), QStringLiteral("/data/a.dvn")}), 1);
    // The stand-in runs on its own: up to 10 s until its line ("/dde\n") is whole.
    for (int i = 0; i < 500 && QFile(note).size() < 5; ++i)
        QThread::msleep(20);
    QFile started(note);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), QByteArray("/dde\n"));
}

// A stand-in program that only notes that it was started, with what.
QString NotingProgram(const QTemporaryDir& folder) {
    const QString program = folder.filePath(QStringLiteral("dravontile"));
    QFile script(program);
    if (script.open(QIODevice::WriteOnly))
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/started-with\"\n");
    script.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

// The program is up and owns the socket, but has no socket yet (or cannot
// take the connection): the launcher waits for it and never starts another.
TEST(ShellLauncher, NeverStartsASecondProgramWhileOneOwnsTheSocket) {
    QTemporaryDir folder;
    const QString program = NotingProgram(folder);
    const QString socket =
        CShellRequestServer::SocketPathFor(QStringLiteral("owned"), QStringLiteral("system"));
    // O_CLOEXEC keeps a started process from inheriting the descriptor; an inherited copy would
    // hold the lock beyond the close() below.
    const int lock =
        ::open(QFile::encodeName(socket + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    // With start and length both zero the lock covers the whole file, however long it is, and
    // F_OFD_SETLK requires the zeroed l_pid.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // This kind of lock belongs to the open file description and not to the process, so a check
    // made in this same process through another descriptor still finds it held.
    ASSERT_EQ(::fcntl(lock, F_OFD_SETLK, &whole), 0);
    EXPECT_TRUE(CShellRequestServer::OwnerLives(socket));

    const CShellLauncher launcher(program, QStringLiteral("owned"), 1000, 1500);
    EXPECT_EQ(launcher.Run({QStringLiteral("open"), QStringLiteral("/data/a.dvn")}), 1);
    // Status 1 alone would also fit a started program that never answered; the absent note shows
    // that none was started.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("started-with"))));

    ::close(lock);
    // Closing the only descriptor released the lock, although the lock file itself is still there.
    EXPECT_FALSE(CShellRequestServer::OwnerLives(socket));
}

// How a stand-in program, owning the socket, treats each connection in turn.
enum class Reply {
    Hangs,   // reads the request and closes without an answer (it was killed)
    Silent,  // reads the request and never answers (it was stopped)
    WaitsOk, // says it lives for a while ("WAIT\n" lines), then "OK\n"
    Ok,      // answers "OK\n"
};

// Serves one connection after another at `path` as `replies` say, and counts
// the requests it read; the last reply holds for any further connection.
class StandIn {
public:
    StandIn(const std::string& path, std::vector<Reply> replies)
        : m_lock(QByteArray::fromStdString(path + ".lock")),
          m_listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ::unlink(path.c_str());
        m_ready = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  ::listen(m_listener, 8) == 0 && m_lock.IsHeld();
        m_thread = std::thread([this, replies] { Serve(replies); });
    }
    ~StandIn() {
        ::shutdown(m_listener, SHUT_RDWR); // ends accept()
        m_thread.join();
        ::close(m_listener);
    }
    bool IsReady() const { return m_ready; }
    int Requests() const { return m_requests; }

private:
    void Serve(const std::vector<Reply>& replies) {
        std::vector<int> open;
        for (std::size_t i = 0;; ++i) {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0)
                break;
            char buffer[256];
            if (::read(fd, buffer, sizeof buffer) > 4)
                ++m_requests;
            switch (replies.at(std::min(i, replies.size() - 1))) {
            case Reply::Hangs:
                ::close(fd);
                continue;
            case Reply::Silent:
                open.push_back(fd);
                continue;
            case Reply::WaitsOk:
                for (int w = 0; w < 8; ++w) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    (void)!::write(fd, "WAIT\n", 5);
                }
                break;
            case Reply::Ok:
                break;
            }
            (void)!::write(fd, "OK\n", 3);
            ::close(fd);
        }
        for (const int fd : open)
            ::close(fd);
    }

    CLockFile m_lock; // the owner's lock: the launcher starts no program
    int m_listener;
    bool m_ready = false;
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// A connection that ends before the answer has the request sent again, up
// to three times; a program that stays silent longer than the launcher's
// bound (300 ms here) is not asked again; one that says it lives is
// waited for however long it takes.
TEST(ShellLauncher, SendsAgainOnlyWhenTheConnectionEndedBeforeTheAnswer) {
    const struct {
        const char* name;
        std::vector<Reply> replies;
        int status;
        int requests;
        std::string message;
    } cases[] = {
        {"killed once", {Reply::Hangs, Reply::Ok}, 0, 2, ""},
        {"killed each time",
         {Reply::Hangs},
         1,
         3,
         "resend-test-open: the program did not answer\n"},
        {"stopped", {Reply::Silent}, 1, 1, "resend-test-open: the program did not answer\n"},
        {"slow but alive", {Reply::WaitsOk}, 0, 1, ""},
    };
    const QString service = QStringLiteral("resend-test");
    const std::string path =
        QFile::encodeName(CShellRequestServer::SocketPathFor(service, QStringLiteral("system")))
            .toStdString();
    for (const auto& c : cases) {
        StandIn program(path, c.replies);
        ASSERT_TRUE(program.IsReady()) << c.name;
        const CShellLauncher launcher(QStringLiteral("/nonexistent/dravontile"), service, 1000,
                                      1000, 300);
        testing::internal::CaptureStderr();
        const int status = launcher.Run({QStringLiteral("open"), QStringLiteral("/data/a.dvn")});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(program.Requests(), c.requests) << c.name;
    }
}

// Every connection the program may serve at once is taken by a client that
// sends nothing; the launcher is turned away ("BUSY") and tries again until
// the program drops the idle ones, then hands its request over once.
TEST(ShellLauncher, WaitsWhileEveryConnectionIsTaken) {
    CShellRequestServer server;
    ASSERT_EQ(server.Listen(kService), CShellRequestServer::ListenResult::Listening);
    QSignalSpy spy(&server, &CShellRequestServer::commandReceived);
    const std::string path =
        QFile::encodeName(CShellRequestServer::SocketPathFor(kService, QStringLiteral("system")))
            .toStdString();
    std::vector<int> idle;
    for (int i = 0; i < CShellRequestServer::kMaxConnections; ++i) {
        // connect() succeeds once the connection is queued in the kernel, so this loop needs no
        // events to be served.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        idle.push_back(fd);
    }
    // Lets the server accept the queued connections, so that they hold every place before the
    // launcher arrives.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    QTemporaryDir folder;
    const CShellLauncher launcher(NotingProgram(folder), kService);
    EXPECT_EQ(RunWhileServing(launcher, {QStringLiteral("open"), QStringLiteral("/data/b.dvn")}),
              0);
    // The launcher may have tried several times, yet the request must come out exactly once.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(1).toStringList(), QStringList{QStringLiteral("/data/b.dvn")});
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("started-with"))));
    for (const int fd : idle)
        ::close(fd);
}

} // namespace

} // namespace dravontile
