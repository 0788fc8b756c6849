#pragma once
// Every change the server makes to its database is made on one thread of its own, in
// transactions of many changes: the changes that arrive while one transaction commits
// go together into the next. A synced commit costs as much for one change as for a
// hundred, so a burst of results from many workstations costs a few commits instead of
// one each. Each change is answered only after the commit that made it durable. The
// event-loop thread is left with reads, which never wait for the writer in SQLite's WAL.

#include "server/database.h"

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vimo::server {

// What became of one change: its value once committed, else why it was not made.
template <typename Value> struct Committed {
    std::optional<Value> value;
    std::string error;
};

class Committer {
public:
    // Opens a connection of its own to the database, on its thread. Throws
    // DatabaseError when it cannot.
    explicit Committer(const QString& database_argument);
    // Makes the changes still queued, then stops.
    ~Committer();
    Committer(const Committer&) = delete;
    Committer& operator=(const Committer&) = delete;

    // Queues `change` of this learner's data. It runs on the committer's thread inside a
    // transaction that holds the learner (Database::lock_learners) and may run twice:
    // when a transaction of several changes fails, each is made again in one of its own,
    // so that one bad change costs only itself. `done` runs on `receiver`'s thread after
    // the commit, unless the receiver is gone by then.
    template <typename Value>
    void submit(std::int64_t learner, std::function<Value(Database&)> change, QObject* receiver,
                std::function<void(Committed<Value>)> done) {
        auto slot = std::make_shared<Committed<Value>>();
        Job job;
        job.learner = learner;
        job.run = [slot, change = std::move(change)](Database& db) { slot->value = change(db); };
        job.finish = [slot, receiver = QPointer<QObject>(receiver),
                      done = std::move(done)](std::string error) mutable {
            if (!error.empty()) *slot = {std::nullopt, std::move(error)};
            if (!receiver) return;
            QMetaObject::invokeMethod(
                receiver.data(), [slot, done = std::move(done)] { done(std::move(*slot)); },
                Qt::QueuedConnection);
        };
        enqueue(std::move(job));
    }

private:
    struct Job {
        std::int64_t learner = 0;
        std::function<void(Database&)> run;
        // Empty when committed, else the reason.
        std::function<void(std::string)> finish;
    };
    void enqueue(Job job);
    void work_on(Database& db);
    void commit_together(Database& db, std::deque<Job>& jobs);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace vimo::server
