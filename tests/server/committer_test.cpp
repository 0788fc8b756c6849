// The committer against a real database: a change is answered only once another
// connection can read it, and a change that fails inside a shared transaction costs
// only itself.

#include "server/committer.h"
#include "server/database.h"
#include "server/protocol_cases.h"
#include "server/server_fixture.h"
#include "support/wait.h"

#include <QObject>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace vimo::server_test {
namespace {

using server::ApplyOutcome;
using server::Committed;
using server::Committer;
using server::Database;

class CommitterOn : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres && postgres_socket().empty())
            GTEST_SKIP() << "no PostgreSQL test cluster (./test.sh starts one)";
        m_database = std::make_unique<TestDatabase>(GetParam());
        m_reader = std::make_unique<Database>(target());
        server::Learner ola;
        ola.login = "ola";
        ola.password_hash = "-";
        m_ola = m_reader->add_learner(ola);
        m_committer = std::make_unique<Committer>(target());
    }
    QString target() const { return QString::fromStdString(m_database->argument()); }
    std::vector<std::string> names_held() {
        std::vector<std::string> names;
        for (const std::string& raw : m_reader->results(m_ola, "v1r2_55"))
            names.push_back(decode_cw_info(raw).record.name);
        return names;
    }
    // Queues a result of `name`, and notes what came of it and what another connection
    // read when it came.
    struct Outcome {
        std::optional<Committed<ApplyOutcome>> committed;
        std::vector<std::string> held_then;
    };
    void submit(const std::string& name, Outcome& outcome, bool fail_after = false) {
        const std::int64_t id = m_ola;
        m_committer->submit<ApplyOutcome>(
            id,
            [id, name, fail_after](Database& db) {
                const ApplyOutcome applied = db.apply_result(id, "v1r2_55", record(name, 40, 1));
                if (fail_after) throw server::DatabaseError("refused on purpose");
                return applied;
            },
            &m_receiver,
            [this, &outcome](Committed<ApplyOutcome> c) {
                outcome.held_then = names_held();
                outcome.committed = std::move(c);
            });
    }

    // In this order, so that the committer stops first and the database goes last.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<Database> m_reader;
    QObject m_receiver;
    std::int64_t m_ola = 0;
    std::unique_ptr<Committer> m_committer;
};

TEST_P(CommitterOn, AnswersOnlyWhatAnotherConnectionCanRead) {
    Outcome first;
    submit("tek_1", first);
    ASSERT_TRUE(test::wait_until([&] { return first.committed.has_value(); }));
    ASSERT_TRUE(first.committed->value) << first.committed->error;
    EXPECT_EQ(*first.committed->value, ApplyOutcome::Appended);
    EXPECT_EQ(first.held_then, std::vector<std::string>{"tek_1"});
}

TEST_P(CommitterOn, AFailingChangeCostsOnlyItselfInASharedTransaction) {
    // The first change holds the committer until the others are queued behind it, so
    // that they are made in one transaction.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::optional<Committed<bool>> held;
    m_committer->submit<bool>(
        m_ola,
        [released](Database&) {
            released.wait();
            return true;
        },
        &m_receiver, [&](Committed<bool> c) { held = std::move(c); });
    Outcome before, failing, after;
    submit("tek_1", before);
    submit("tek_2", failing, true);
    submit("tek_3", after);
    release.set_value();
    ASSERT_TRUE(test::wait_until([&] { return held && after.committed && failing.committed; }));
    ASSERT_TRUE(before.committed && before.committed->value) << before.committed->error;
    ASSERT_TRUE(after.committed->value) << after.committed->error;
    EXPECT_FALSE(failing.committed->value);
    EXPECT_EQ(failing.committed->error, "refused on purpose");
    EXPECT_EQ(names_held(), (std::vector<std::string>{"tek_1", "tek_3"}));
}

TEST_P(CommitterOn, MakesTheQueuedChangesBeforeItStops) {
    std::vector<Outcome> outcomes(20);
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        submit("tek_" + std::to_string(i), outcomes[i]);
    m_committer.reset();
    EXPECT_EQ(names_held().size(), outcomes.size());
}

INSTANTIATE_TEST_SUITE_P(Db, CommitterOn, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backend_name(info.param); });

} // namespace
} // namespace vimo::server_test
