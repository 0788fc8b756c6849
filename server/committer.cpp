#include "server/committer.h"

#include <future>
#include <vector>

namespace vimo::server {

namespace {
// A bound on one transaction, so that the first changes of a long queue are not held
// back until the last are made.
constexpr std::size_t kMostPerTransaction = 500;

// Never empty: an empty reason would read as a commit.
std::string reason(const std::exception& e) {
    const std::string what = e.what();
    return what.empty() ? "the change failed" : what;
}
} // namespace

Committer::Committer(const QString& database_argument) {
    std::promise<std::string> opened;
    std::future<std::string> result = opened.get_future();
    m_thread = std::thread([this, database_argument, &opened] {
        std::optional<Database> db;
        try {
            db.emplace(database_argument);
        } catch (const DatabaseError& e) {
            opened.set_value(e.what());
            return;
        }
        opened.set_value({});
        work_on(*db);
    });
    const std::string error = result.get();
    if (!error.empty()) {
        m_thread.join();
        throw DatabaseError(error);
    }
}

Committer::~Committer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Committer::enqueue(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void Committer::work_on(Database& db) {
    for (;;) {
        std::deque<Job> jobs;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) return;
            const std::size_t count = std::min(m_queue.size(), kMostPerTransaction);
            for (std::size_t i = 0; i < count; ++i) {
                jobs.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
        }
        commit_together(db, jobs);
    }
}

void Committer::commit_together(Database& db, std::deque<Job>& jobs) {
    std::vector<std::int64_t> learners;
    for (const Job& job : jobs)
        learners.push_back(job.learner);
    std::string error;
    try {
        db.in_transaction([&] {
            db.lock_learners(learners);
            for (Job& job : jobs)
                job.run(db);
        });
    } catch (const std::exception& e) {
        error = reason(e);
    }
    if (error.empty() || jobs.size() == 1) {
        for (Job& job : jobs)
            job.finish(error);
        return;
    }
    // Nothing of the failed transaction was kept: each change again on its own.
    for (Job& job : jobs) {
        std::string own_error;
        try {
            db.in_transaction([&] {
                db.lock_learners({job.learner});
                job.run(db);
            });
        } catch (const std::exception& e) {
            own_error = reason(e);
        }
        job.finish(own_error);
    }
}

} // namespace vimo::server
