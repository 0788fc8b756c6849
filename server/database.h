#pragma once
// The school server's storage through Qt SQL: SQLite (a file path; WAL) or PostgreSQL
// (a postgresql:// URI). The schema is created and migrated here; several server
// processes may share one PostgreSQL database, so every rule that must hold across
// them (the lock-out counters, the order of results) lives in the database.

#include "results/cw_info.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vimo::server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kSchemaVersion = 1;

struct Learner {
    std::int64_t id = 0;
    std::string login;
    std::string name;
    std::string klass;
    std::string password_hash;
    std::int64_t locked_until = 0; // seconds since the epoch; 0 when not locked
    int failures = 0;              // wrong passwords counted in the current window
};

struct CourseAccess {
    std::string course;
    bool typing = true;
    bool dictionary = true;
};

struct LessonItem {
    int number = 0;
    std::string title; // UTF-8
};
struct Lesson {
    std::string name; // UTF-8
    std::vector<LessonItem> items;
};

enum class ApplyOutcome { Updated, Appended, Full };

// Connection settings from the DB argument: a file path, or
// postgresql://user:password@host:port/database[?host=/socket/folder].
struct DatabaseTarget {
    bool postgres = false;
    QString path; // SQLite
    QString user, password, host, database;
    int port = 5432;
};
// Throws DatabaseError for a URI it cannot read.
DatabaseTarget database_target(const QString& argument);

// The rows a statement gave, read whole, in the manner of QSqlQuery: next(), value().
class Rows {
public:
    bool next() { return ++m_at < static_cast<qsizetype>(m_rows.size()); }
    QVariant value(int column) const {
        return m_rows[static_cast<std::size_t>(m_at)].value(column);
    }
    void add(QVariantList row) { m_rows.push_back(std::move(row)); }

private:
    std::vector<QVariantList> m_rows;
    qsizetype m_at = -1;
};

class Database {
public:
    // Opens the database and creates or migrates its schema. Throws DatabaseError.
    explicit Database(const QString& argument);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool postgres() const { return m_target.postgres; }
    int schema_version();

    // Runs `work` in one transaction that takes the write lock at its start, so that
    // processes sharing the database apply their changes one after the other.
    template <typename Work> auto in_transaction(Work&& work) {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    std::optional<Learner> learner(const std::string& login);
    // The learner of a login and the learner's access to one course, in one statement:
    // every request but a password change needs both.
    struct LearnerAccess {
        Learner learner;
        std::optional<CourseAccess> access;
    };
    std::optional<LearnerAccess> learner(const std::string& login, const std::string& course);
    std::vector<Learner> learners(const std::optional<std::string>& klass);
    std::int64_t add_learner(const Learner& learner);
    void set_password(std::int64_t id, const std::string& hash);

    std::optional<CourseAccess> access(std::int64_t learner, const std::string& course);
    std::vector<CourseAccess> accesses(std::int64_t learner);
    void set_access(std::int64_t learner, const CourseAccess& access);
    void revoke_access(std::int64_t learner, const std::string& course);

    bool has_results(std::int64_t learner, const std::string& course);
    // The learner's records of this course, 560 bytes each, in order.
    std::vector<std::string> results(std::int64_t learner, const std::string& course);
    // The courses the learner holds results for.
    std::vector<std::string> result_courses(std::int64_t learner);
    // Within a transaction (in_transaction): takes the rows of these learners, in
    // ascending order, so that processes sharing a PostgreSQL database apply one
    // learner's changes one after the other and never wait for each other in a circle.
    // SQLite's transaction holds the whole file already.
    void lock_learners(std::vector<std::int64_t> learners);
    // Replaces the learner's records of this course; within a transaction that holds
    // the learner (lock_learners).
    void replace_results(std::int64_t learner, const std::string& course,
                         const std::vector<std::string>& records);
    // Puts the record over the last one with its item name, kind and key, or appends
    // it; within a transaction that holds the learner (lock_learners).
    ApplyOutcome apply_result(std::int64_t learner, const std::string& course,
                              const cw_Info& record);

    // A wrong password at `now`: counts it in a window of `window` seconds and returns
    // the count, or 0 when this one locked the login until now + lock seconds.
    int count_failure(std::int64_t learner, std::int64_t now, int window, int limit, int lock);
    void clear_failures(std::int64_t learner);

    bool lesson_exists(const std::string& name);
    void add_lesson(const Lesson& lesson);
    // False when the lesson does not exist.
    bool assign_to_learner(const std::string& lesson, std::int64_t learner);
    bool assign_to_class(const std::string& lesson, const std::string& klass);
    // The lessons assigned to the learner or the learner's class, in the order they
    // were added.
    std::vector<Lesson> lessons_of(const Learner& learner);

private:
    void begin();
    void commit();
    void rollback();
    void create_schema();
    // Runs one statement and reads its rows.
    Rows run(const QString& sql, std::initializer_list<QVariant> values);
    static Rows rows_of(QSqlQuery& query);

    DatabaseTarget m_target;
    QString m_connection;
    QHash<QString, QSqlQuery> m_prepared; // by statement
};

} // namespace vimo::server
