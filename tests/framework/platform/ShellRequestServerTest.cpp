#include "framework/platform/ShellRequestServer.h"
#include "framework/platform/ShellRequestClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

// Under AddressSanitizer freed memory is filled, so that code of the
// (uninstrumented) Qt libraries returning into a connection freed under it
// crashes instead of reading what the memory still held.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "max_free_fill_size=65536:free_fill_byte=165";
}
#endif

namespace dravontile {

namespace {

const QString kService = QStringLiteral("dravontile-test");

// Runs work on another thread while this one serves the server's events.
template <typename Work> auto WhileServing(Work work) {
    // The callable itself is copied, but whatever it captured by reference must live until get()
    // below; the callers' locals do, as this function returns only after it.
    auto result = std::async(std::launch::async, work);
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Signals and closings posted just before the work ended are handled here, before the caller
    // looks at its spy.
    QCoreApplication::processEvents();
    return result.get();
}

// Returns a connected descriptor that the caller must close, or -1. Success does not mean that the
// server has accepted yet, since the kernel completes the connection while it still waits in the
// queue.
int ConnectRaw(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    // Only a server that never closes meets this limit, and fails the test.
    timeval limit{20, 0};
    // A read that waits longer than this fails with EAGAIN, which ExchangeRaw reports as "no
    // close".
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return fd;
}

// Sends bytes as they are (no framing added) and returns what comes back
// before the server closes (or resets the connection), or "no close" when
// the read limit passed first; only POSIX calls, so a forked child may use it.
std::string ExchangeRaw(int fd, const std::string& bytes) {
    if (!bytes.empty() && write(fd, bytes.data(), bytes.size()) < 0)
        return "write failed";
    std::string answer;
    char buffer[64];
    ssize_t got = 0;
    // The loop ends at 0, when the server has closed, or at an error; what was read until then is
    // kept in both cases.
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        answer.append(buffer, static_cast<std::size_t>(got));
    // errno has to be read before close(), which may change it.
    const bool limitPassed = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    // The descriptor is used up here, so callers must not close it again.
    close(fd);
    return limitPassed ? "no close" : answer;
}

// The length is passed separately so that a test can announce one that does not match the text.
// For the 12 characters of [open("/a")] the right header is 00 00 00 0C.
std::string Framed(const std::string& text, std::uint32_t length) {
    const char header[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    // The explicit count of 4 is needed because a header usually holds zero bytes; without it the
    // string would end at the first of them.
    return std::string(header, 4) + text;
}

std::string Framed(const std::string& text) {
    return Framed(text, static_cast<std::uint32_t>(text.size()));
}

// Holds the listening server and the path of its socket. Send goes through the project's client
// and yields its result, while Raw sends the given bytes unchanged and yields the server's literal
// answer.
class ShellRequestServer : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here also keeps the test body from running, so the tests can rely on
        // a listening server.
        ASSERT_EQ(m_server.Listen(kService), CShellRequestServer::ListenResult::Listening);
        m_path = CShellRequestServer::SocketPathFor(kService, QStringLiteral("system"));
    }

    CShellRequestClient::Result Send(const QByteArray& text) {
        return WhileServing([&] { return CShellRequestClient::Send(m_path, text, 5000); });
    }

    std::string Raw(const std::string& bytes) {
        const std::string path = m_path.toStdString();
        // The connection is made on the worker thread as well, and ExchangeRaw closes it.
        return WhileServing([&] { return ExchangeRaw(ConnectRaw(path), bytes); });
    }

    // Run after a disturbance to show that a normal request still gets through. It has a spy of
    // its own, so earlier signals do not count.
    void ExpectStillServing() {
        QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
        EXPECT_EQ(Send(R"([open("/still/here.dvn")])"), CShellRequestClient::Result::Accepted);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(1).toStringList(), QStringList{QStringLiteral("/still/here.dvn")});
    }

    CShellRequestServer m_server;
    QString m_path;
};

TEST_F(ShellRequestServer, EachCommandTextReachesTheSignal) {
    const struct {
        QByteArray text;
        QString verb;
        QStringList arguments;
    } cases[] = {
        {R"([open("/data/Frau Müller.dvn")])", "open", {"/data/Frau Müller.dvn"}},
        {R"([print("/data/a.dvn")])", "print", {"/data/a.dvn"}},
        {R"([printto("/data/a.dvn","Laser","drv","port")])",
         "printto",
         {"/data/a.dvn", "Laser", "drv", "port"}},
    };
    for (const auto& c : cases) {
        QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
        EXPECT_EQ(Send(c.text), CShellRequestClient::Result::Accepted) << c.text.constData();
        ASSERT_EQ(spy.count(), 1) << c.text.constData();
        EXPECT_EQ(spy.at(0).at(0).toString(), c.verb);
        EXPECT_EQ(spy.at(0).at(1).toStringList(), c.arguments);
    }
}

TEST_F(ShellRequestServer, SeveralCommandsInOneTextArriveInOrder) {
    QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
    // Two commands share one frame and therefore one answer, but give two signals in the order of
    // the text.
    EXPECT_EQ(Send(R"([open("/a")][print("/b")])"), CShellRequestClient::Result::Accepted);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("open"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("print"));
}

// The answer tells whether the handler carried each command out, and waits
// for it: for "/slow.dvn" longer than the time limit for receiving a
// request, as a handler waiting for the user in a message box would.
TEST_F(ShellRequestServer, AnswerWaitsForTheHandlerAndTellsWhetherItWorked) {
    QStringList handled;
    // The handler refers to the local list, so it must be removed before the list goes out of
    // scope; the server belongs to the fixture and outlives the test body.
    m_server.SetHandler([&handled](const QString& verb, const QStringList& arguments) {
        handled << verb + ' ' + arguments.join(',');
        if (arguments.front() == QLatin1String("/slow.dvn")) {
            // The nested loop keeps serving events while the request is unanswered, so a receive
            // timer still running for this connection would fire and cut it off.
            QEventLoop modal;
            QTimer::singleShot(CShellRequestServer::kRequestTimeoutMs + 500, Qt::PreciseTimer,
                               &modal, &QEventLoop::quit);
            modal.exec();
        }
        // Success depends only on the folder in the first argument, which lets one text mix a
        // failing command with a working one.
        return !arguments.front().startsWith(QLatin1String("/missing/"));
    });
    const struct {
        QByteArray text;
        CShellRequestClient::Result result;
        QStringList handled;
    } cases[] = {
        {R"([open("/slow.dvn")])", CShellRequestClient::Result::Accepted, {"open /slow.dvn"}},
        {R"([printto("/missing/b.dvn","NoSuch","","")])",
         CShellRequestClient::Result::Rejected,
         {"printto /missing/b.dvn,NoSuch,,"}},
        // Every command is carried out; one failure makes the answer an error.
        {R"([open("/missing/c.dvn")][open("/d.dvn")])",
         CShellRequestClient::Result::Rejected,
         {"open /missing/c.dvn", "open /d.dvn"}},
    };
    for (const auto& c : cases) {
        handled.clear();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(Send(c.text), c.result) << c.text.constData();
        EXPECT_EQ(handled, c.handled);
        // The handler waits 500 ms beyond the limit and the check asks for 250, which leaves room
        // for timer inaccuracy while still proving that the answer came after the limit.
        if (c.handled.front() == QLatin1String("open /slow.dvn")) {
            EXPECT_GE(clock.elapsed(), CShellRequestServer::kRequestTimeoutMs + 250);
        }
    }
    // An empty handler counts as success, as the Accepted result expected by the next call shows.
    m_server.SetHandler({});
    ExpectStillServing();
}

// The handler waits in a modal loop (a message box the user has not
// answered yet) while its client stays or goes away; either way the server
// touches nothing of the connection afterwards that the loop may have freed,
// answers a client that stayed, and serves on.
TEST_F(ShellRequestServer, ClientLeavingDuringTheHandlersModalLoopHarmsNothing) {
    std::atomic<bool> handlerWaits{false};
    m_server.SetHandler([&handlerWaits](const QString&, const QStringList&) {
        handlerWaits = true;
        QEventLoop modal;
        QTimer::singleShot(500, &modal, &QEventLoop::quit);
        modal.exec();
        return false; // as for a file that was not found
    });
    const struct {
        const char* name;
        bool leaves;
        std::string answer;
    } cases[] = {
        {"client leaves", true, "left"},
        {"client stays", false, "ERROR\n"},
    };
    for (const auto& c : cases) {
        handlerWaits = false;
        QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
        const std::string path = m_path.toStdString();
        const std::string answer = WhileServing([&] {
            const int fd = ConnectRaw(path);
            const std::string request = Framed(R"([open("/gone/missing.dvn")])");
            if (write(fd, request.data(), request.size()) < 0)
                return std::string("write failed");
            if (!c.leaves)
                return ExchangeRaw(fd, "");
            while (!handlerWaits)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            close(fd);
            return std::string("left");
        });
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(spy.count(), 1) << c.name;
    }
    m_server.SetHandler({});
    ExpectStillServing();
}

TEST_F(ShellRequestServer, BadRequestsAreDroppedAndServingGoesOn) {
    // Only text that was framed correctly but cannot be parsed gets an answer; wrong framing just
    // ends the connection. In the first case even the valid open("/a") gives no signal, so the
    // whole text is parsed before anything is carried out. The flood has no header of its own: its
    // first four 'x' bytes read as the length 0x78787878, or 2021161080.
    const struct {
        const char* name;
        std::string bytes;
        std::string answer;
    } cases[] = {
        {"malformed text", Framed(R"([open("/a")][open(b)])"), "ERROR\n"},
        {"zero length", Framed("", 0), ""},
        {"oversized length", Framed("[", CShellRequestServer::kMaxRequestBytes + 1), ""},
        {"flood", std::string(300 * 1024, 'x'), ""},
        {"bytes beyond the request", Framed(R"([open("/a")])") + "junk", ""},
    };
    for (const auto& c : cases) {
        QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
        EXPECT_EQ(Raw(c.bytes), c.answer) << c.name;
        EXPECT_EQ(spy.count(), 0) << c.name;
    }
    ExpectStillServing();
}

TEST_F(ShellRequestServer, HalfSentRequestIsCutOffAfterTheTimeLimit) {
    QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
    const std::string full = Framed(R"([open("/slow.dvn")])");
    QElapsedTimer clock;
    clock.start();
    // The header announces the full length but the closing quote, parenthesis and bracket are held
    // back, so the server keeps waiting for three bytes.
    EXPECT_EQ(Raw(full.substr(0, full.size() - 3)), ""); // closed by the server
    // Not before the limit (less the 5 % a coarse timer may fire early).
    EXPECT_GE(clock.elapsed(), CShellRequestServer::kRequestTimeoutMs - 100);
    EXPECT_EQ(spy.count(), 0);
    ExpectStillServing();
}

TEST_F(ShellRequestServer, SecondServerFindsTheFirstRunning) {
    CShellRequestServer second;
    // The second server lives in the same process, so the check for a running owner must also work
    // there, and the failed attempt must leave the first one's socket usable.
    EXPECT_EQ(second.Listen(kService), CShellRequestServer::ListenResult::AlreadyRunning);
    ExpectStillServing();
}

// The owner's socket stays its own however long it does not answer (here:
// it serves no events while a second server tries), and passes on once the
// owner closes.
TEST_F(ShellRequestServer, ALiveOwnersSocketIsNeverTaken) {
    std::vector<int> waiting;
    for (int i = 0; i < 40; ++i)
        waiting.push_back(ConnectRaw(m_path.toStdString())); // none accepted yet
    CShellRequestServer second;
    EXPECT_EQ(second.Listen(kService), CShellRequestServer::ListenResult::AlreadyRunning);
    EXPECT_TRUE(QFileInfo(m_path).exists());
    EXPECT_TRUE(CShellRequestServer::OwnerLives(m_path));
    // Attempts that did not connect left -1 in the list and have nothing to close.
    for (const int fd : waiting) {
        if (fd >= 0)
            close(fd);
    }
    ExpectStillServing();

    // Closing removes the socket file and gives up ownership, after which the same second object,
    // refused before, can listen.
    m_server.Close();
    EXPECT_FALSE(QFileInfo(m_path).exists());
    EXPECT_FALSE(CShellRequestServer::OwnerLives(m_path));
    EXPECT_EQ(second.Listen(kService), CShellRequestServer::ListenResult::Listening);
}

TEST_F(ShellRequestServer, BeyondTheConnectionLimitClientsAreToldToComeBack) {
    std::vector<int> idle;
    // These connections wait in the queue until Send pumps events. They are ahead of the client's
    // own connection, so they take every place and the client is the first one over the limit.
    for (int i = 0; i < CShellRequestServer::kMaxConnections; ++i)
        idle.push_back(ConnectRaw(m_path.toStdString()));
    QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
    EXPECT_EQ(Send(R"([open("/turned/away.dvn")])"), CShellRequestClient::Result::Busy);
    // Busy means that nothing was carried out, so a client can send the same request again without
    // doubling it.
    EXPECT_EQ(spy.count(), 0);
    for (const int fd : idle)
        close(fd);
    for (int i = 0; i < 20; ++i) // the server sees them go
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ExpectStillServing();
}

TEST(ShellRequestServerSocket, StaleSocketFileIsReplaced) {
    const QString path =
        CShellRequestServer::SocketPathFor(QStringLiteral("stale-test"), QStringLiteral("system"));
    ASSERT_FALSE(path.isEmpty());
    // A bound socket whose owner is gone: the file stays, nobody accepts.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                 sizeof address.sun_path - 1);
    // bind() creates the file and close() does not remove it. A new bind to the same path would
    // fail with EADDRINUSE, so the server has to clear the leftover first.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    ASSERT_TRUE(QFile::exists(path));

    CShellRequestServer server;
    EXPECT_EQ(server.Listen(QStringLiteral("stale-test")),
              CShellRequestServer::ListenResult::Listening);
}

TEST(ShellRequestServerSocket, SocketAndFolderAreForThisUserOnly) {
    CShellRequestServer server;
    ASSERT_EQ(server.Listen(QStringLiteral("mode-test")),
              CShellRequestServer::ListenResult::Listening);
    const QString path =
        CShellRequestServer::SocketPathFor(QStringLiteral("mode-test"), QStringLiteral("system"));
    // Masking with the four group and other bits and comparing with no permissions ignores what
    // the owner may do.
    EXPECT_EQ(QFile::permissions(path) &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    // A service name with a path separator would lead out of the socket folder, so it yields an
    // empty path.
    EXPECT_TRUE(
        CShellRequestServer::SocketPathFor(QStringLiteral("../evil"), QStringLiteral("system"))
            .isEmpty());
}

TEST(ShellRequestServerSocket, RuntimeFolderOpenToOthersIsNotUsed) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir open;
    // Read and search permission for others is enough to rule the folder out, even though only the
    // owner can write to it.
    QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString path =
        CShellRequestServer::SocketPathFor(QStringLiteral("open-test"), QStringLiteral("system"));
    // Restored before the checks, so that later tests see the former value whatever the checks
    // find.
    qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_FALSE(path.startsWith(open.path()));
    EXPECT_TRUE(path.startsWith(QStringLiteral("/tmp/open-test-")));
    QFile::remove(path);
    QDir(QFileInfo(path).absolutePath()).rmdir(QStringLiteral("."));
}

// Without a runtime folder, when someone else has taken /tmp/<service>-<uid>
// (here: a link, or a folder open to others, as root one of "nobody"), the
// socket goes to a private folder in the user's cache, where it serves.
TEST(ShellRequestServerSocket, TakenTmpFolderGivesWayToOneInTheCache) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString own = QStringLiteral("taken-test-%1").arg(geteuid());
    const QString taken = QStringLiteral("/tmp/") + own;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const struct {
        const char* name;
        bool link;
    } cases[] = {{"link", true}, {"folder open to others", false}};
    for (const auto& c : cases) {
        QFile::remove(taken);
        QDir(taken).removeRecursively();
        if (c.link) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/tmp"), taken)) << c.name;
        } else {
            ASSERT_TRUE(QDir().mkdir(taken)) << c.name;
            QFile::setPermissions(taken, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
            if (geteuid() == 0) {
                ASSERT_EQ(chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
            }
        }
        const QString path = CShellRequestServer::SocketPathFor(QStringLiteral("taken-test"),
                                                                QStringLiteral("system"));
        EXPECT_EQ(path, cache + QLatin1Char('/') + own + QStringLiteral("/taken-test.system"))
            << c.name;
        struct stat folder {};
        ASSERT_EQ(lstat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 07777, 0700u) << c.name;
        CShellRequestServer server;
        ASSERT_EQ(server.Listen(QStringLiteral("taken-test")),
                  CShellRequestServer::ListenResult::Listening)
            << c.name;
        EXPECT_EQ(WhileServing(
                      [&] { return CShellRequestClient::Send(path, R"([open("/a.dvn")])", 5000); }),
                  CShellRequestClient::Result::Accepted)
            << c.name;
    }
    QFile::remove(taken);
    QDir(taken).removeRecursively();
    qputenv("XDG_RUNTIME_DIR", saved);
}

// As root, a forked child becomes "nobody" and tries twice: by the socket's
// own path (the folder and socket modes stop it), and through a link in an
// open folder to a socket opened up for the purpose, where only the peer
// check stands in its way.
TEST_F(ShellRequestServer, PeerOfAnotherUserIsRefused) {
    // Only root can change to another user ID, so any other account skips the test.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a client as another user";
    // The template names /tmp outright, because the other user must be able to reach the folder.
    QTemporaryDir openFolder(QStringLiteral("/tmp/dravontile-peer-XXXXXX"));
    ASSERT_TRUE(openFolder.isValid());
    QFile::setPermissions(openFolder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther);
    const std::string link = (openFolder.path() + QStringLiteral("/door")).toStdString();
    const std::string path = m_path.toStdString();
    // A hard link is a second name for the same socket, so connecting through it reaches the same
    // server. It works only within one file system; otherwise link() fails and the test ends here.
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    // The mode belongs to the socket and not to one of its names, so this opens it under both.
    ASSERT_EQ(chmod(link.c_str(), 0777), 0);

    QSignalSpy spy(&m_server, &CShellRequestServer::commandReceived);
    const std::string request = Framed(R"([open("/etc/shadow")])");
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first, since after setuid the process no longer has the right to
        // do it.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(10);
        if (ConnectRaw(path) >= 0)
            _exit(11); // reached the private socket by its own path
        // This connection is expected to succeed; the refusal must come afterwards from the
        // server.
        const int fd = ConnectRaw(link);
        if (fd < 0)
            _exit(12);
        // _exit skips the test framework's cleanup and the buffers copied from the parent. An
        // empty answer means that the server closed without replying; the different codes tell the
        // parent which step went wrong.
        _exit(ExchangeRaw(fd, request).empty() ? 0 : 13);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    // waitpid blocks, so it runs on the other thread; the server must handle events here, or the
    // child would sit in its read until the time limit.
    WhileServing([&] { return waitpid(child, &status, 0); });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(spy.count(), 0);
    ExpectStillServing();
}

} // namespace

} // namespace dravontile
