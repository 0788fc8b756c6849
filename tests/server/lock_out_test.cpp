// The lock-out after wrong passwords ends by the clock, and counts only the wrong
// passwords of one window: a server inside the test process, on a thread of its own,
// timed by a clock the test moves.

#include "core/clock.h"
#include "net/protocol.h"
#include "server/committer.h"
#include "server/database.h"
#include "server/server.h"
#include "server/server_fixture.h"

#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace vimo::server_test {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

const std::string kAccepted = "1#0#0#0#1#1#\r\n";
const std::string kRefused = "0#0#0#0#1#1#\r\n";

class MovableClock final : public Clock {
public:
    system_clock::time_point now() const override {
        return system_clock::time_point(system_clock::duration(m_ticks.load()));
    }
    void advance(std::chrono::seconds by) {
        m_ticks += std::chrono::duration_cast<system_clock::duration>(by).count();
    }

private:
    std::atomic<system_clock::rep> m_ticks{
        (std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + 9h).time_since_epoch().count()};
};

// vimo-server's serve loop on a thread of this process.
class ServerOnThread {
public:
    ServerOnThread(const std::string& db, const Clock& clock) {
        std::promise<quint16> listening;
        std::future<quint16> port = listening.get_future();
        m_thread.reset(QThread::create([this, db, &clock, &listening] {
            try {
                const QString target = QString::fromStdString(db);
                server::Database database(target);
                server::Committer committer(target);
                server::ServeOptions options;
                options.address = QHostAddress::LocalHost;
                options.port = 0;
                server::Server server(database, committer, clock, options);
                QString error;
                if (!server.listen(error)) throw server::DatabaseError(error.toStdString());
                const QString at = server.listening_on();
                QEventLoop loop;
                m_loop = &loop;
                listening.set_value(static_cast<quint16>(at.mid(at.lastIndexOf(':') + 1).toUInt()));
                loop.exec();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the server did not start: " << e.what();
                listening.set_value(0);
            }
        }));
        m_thread->start();
        m_port = port.get();
    }
    ~ServerOnThread() {
        if (QEventLoop* loop = m_loop.load())
            QMetaObject::invokeMethod(loop, [loop] { loop->quit(); });
        m_thread->wait();
    }
    quint16 port() const { return m_port; }

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<QEventLoop*> m_loop{nullptr};
    quint16 m_port = 0;
};

class LockOut : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres && postgres_socket().empty())
            GTEST_SKIP() << "no PostgreSQL test cluster (./test.sh starts one)";
        m_database = std::make_unique<TestDatabase>(GetParam());
        const CommandResult init = run_command({"init", "--db", m_database->argument()});
        ASSERT_EQ(init.exit_code, 0) << init.err;
        m_server = std::make_unique<ServerOnThread>(m_database->argument(), m_clock);
        ASSERT_NE(m_server->port(), 0);
    }
    void add(const std::string& login) { add_learner(m_database->argument(), login, "pw"); }
    std::string log_in(const std::string& login, const std::string& password) {
        return round_trip(m_server->port(), net::credentials_request(net::Command::Log,
                                                                     {login, password, "v1r2_55"}));
    }
    // Nine wrong passwords, 30 s apart.
    void nine_wrong(const std::string& login) {
        for (int i = 0; i < 9; ++i) {
            ASSERT_EQ(log_in(login, "wrong" + std::to_string(i)), kRefused);
            m_clock.advance(30s);
        }
    }

    MovableClock m_clock;

private:
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ServerOnThread> m_server;
};

TEST_P(LockOut, EndsFiveMinutesAfterTheTenthWrongPassword) {
    add("ola");
    add("jan");
    // Remembered from an earlier login: the lock holds it back all the same.
    ASSERT_EQ(log_in("ola", "pw"), kAccepted);
    nine_wrong("ola");
    ASSERT_EQ(log_in("ola", "pw"), kAccepted) << "nine wrong passwords lock nothing";
    nine_wrong("ola");
    ASSERT_EQ(log_in("ola", "wrong again"), kRefused);
    EXPECT_EQ(log_in("ola", "pw"), kRefused);
    EXPECT_EQ(log_in("jan", "pw"), kAccepted) << "another login is not locked";
    m_clock.advance(4min + 59s);
    EXPECT_EQ(log_in("ola", "pw"), kRefused);
    m_clock.advance(1s);
    EXPECT_EQ(log_in("ola", "pw"), kAccepted);
    // The lock took the count along: one wrong password after it locks nothing.
    nine_wrong("ola");
    ASSERT_EQ(log_in("ola", "wrong again"), kRefused);
    m_clock.advance(5min);
    EXPECT_EQ(log_in("ola", "wrong after the lock"), kRefused);
    EXPECT_EQ(log_in("ola", "pw"), kAccepted);
}

TEST_P(LockOut, CountsTheWrongPasswordsOfTenMinutesFromTheFirst) {
    struct Case {
        const char* login;
        std::chrono::seconds tenth_after_first;
        bool locks;
    };
    const Case cases[] = {{"ola", 599s, true}, {"jan", 600s, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        add(c.login);
        nine_wrong(c.login); // the ninth 240 s after the first
        m_clock.advance(c.tenth_after_first - 270s);
        ASSERT_EQ(log_in(c.login, "wrong once more"), kRefused);
        EXPECT_EQ(log_in(c.login, "pw"), c.locks ? kRefused : kAccepted);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, LockOut, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backend_name(info.param); });

} // namespace
} // namespace vimo::server_test
