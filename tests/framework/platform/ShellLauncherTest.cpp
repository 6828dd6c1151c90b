#include "framework/platform/ShellLauncher.h"
#include "framework/platform/ShellRequestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace dravontile {

namespace {

const QString kService = QStringLiteral("launcher-test");

// The launcher blocks, so it runs on another thread while this one serves.
int RunWhileServing(const CShellLauncher& launcher, const QStringList& arguments) {
    auto result = std::async(std::launch::async, [&] { return launcher.Run(arguments); });
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return result.get();
}

TEST(ShellLauncher, LauncherAndProgramNamesPair) {
    EXPECT_EQ(CShellLauncher::LauncherName(QStringLiteral("sampler")), "sampler-open");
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
    const CShellLauncher launcher(QStringLiteral("/nonexistent/dravontile"), kService);
    const QString cwd = QDir::currentPath();
    const struct {
        QStringList arguments;
        QString verb;
        QStringList received;
    } cases[] = {
        {{"open", "/data/\"odd\" name.dvn"}, "open", {"/data/\"odd\" name.dvn"}},
        {{"open", "relative.dvn"}, "open", {cwd + "/relative.dvn"}},
        {{"print", "/data/a.dvn"}, "print", {"/data/a.dvn"}},
        {{"printto", "/data/a.dvn", "Laser", "", "usb"},
         "printto",
         {"/data/a.dvn", "Laser", "", "usb"}},
    };
    for (const auto& c : cases) {
        QSignalSpy spy(&server, &CShellRequestServer::commandReceived);
        EXPECT_EQ(RunWhileServing(launcher, c.arguments), 0) << c.arguments.join(' ').toStdString();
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
    const QStringList wrong[] = {
        {"open", ""}, {"open", "a", "b"}, {"printto", "a"}, {"delete", "a"}};
    for (const QStringList& arguments : wrong)
        EXPECT_EQ(RunWhileServing(launcher, arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(spy.count(), 0);
}

// With no program running the launcher starts it with /dde; this stand-in
// only notes its arguments and never answers, so the launcher gives up.
TEST(ShellLauncher, StartsTheProgramWithDdeWhenNoneRuns) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("dravontile"));
    const QString note = folder.filePath(QStringLiteral("started-with"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/started-with\"\n");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(CShellLauncher::FindExecutable(folder.filePath(QStringLiteral("dravontile-open")),
                                             QStringLiteral("dravontile")),
              program);

    const CShellLauncher launcher(program, QStringLiteral("nobody-runs"), 1000);
    EXPECT_EQ(launcher.Run({QStringLiteral("open"), QStringLiteral("/data/a.dvn")}), 1);
    // The stand-in runs on its own: up to 10 s until its line ("/dde\n") is whole.
    for (int i = 0; i < 500 && QFile(note).size() < 5; ++i)
        QThread::msleep(20);
    QFile started(note);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), QByteArray("/dde\n"));
}

} // namespace

} // namespace dravontile
