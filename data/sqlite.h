#pragma once
// A thin owner of an SQLite connection and its statements: one object per handle, closed
// when it goes; errors come back as values (the library's message), never as exceptions.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace mg::sql {

class Statement;

// Binds `v` to parameter i of `row` (a Statement, or anything with its bind functions): null
// when not recorded, a real for a floating type, an integer otherwise.
template <class Row, class T>
void BindOptional(Row& row, int i, const std::optional<T>& v) {
    if (!v)
        row.bindNull(i);
    else if constexpr (std::is_floating_point_v<T>)
        row.bind(i, static_cast<double>(*v));
    else
        row.bind(i, static_cast<std::int64_t>(*v));
}

class Db {
public:
    Db() = default;
    ~Db();
    Db(Db&& other) noexcept;
    Db& operator=(Db&& other) noexcept;
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Opens (creating when `create`) the file; false with error() set when it cannot.
    bool open(const std::filesystem::path& file, bool create, bool readOnly = false);
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // Runs statements without results; false with error() set at the first that fails.
    bool exec(std::string_view sql);
    Statement prepare(std::string_view sql);
    std::optional<std::int64_t> scalar(std::string_view sql);  // first column of the first row

    std::int64_t lastInsertId() const;
    const std::string& error() const { return error_; }
    void setError(std::string e) { error_ = std::move(e); }
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};

class Statement {
public:
    Statement() = default;
    Statement(Db& db, sqlite3_stmt* s) : db_(&db), stmt_(s) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }

    // Parameters count from 1, as in the library.
    void bindNull(int i);
    void bind(int i, std::int64_t v);
    void bind(int i, double v);
    void bindText(int i, std::string_view v);
    void bindBlob(int i, std::string_view v);
    template <class T>
    void bindOptional(int i, const std::optional<T>& v) {
        BindOptional(*this, i, v);
    }

    // True with a row to read; false at the end or on an error (then ok() is false).
    bool step();
    bool ok() const { return ok_; }
    // Runs it to the end; false on an error.
    bool run();
    void reset();

    // Columns count from 0.
    bool isNull(int c) const;
    std::int64_t integer(int c) const;
    double real(int c) const;
    std::string text(int c) const;
    std::string blob(int c) const;
    // The blob's bytes in place, valid until the next step or reset.
    std::string_view blobView(int c) const;
    std::optional<std::int64_t> optionalInteger(int c) const;
    std::optional<double> optionalReal(int c) const;

private:
    Db* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = true;
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Db& db, bool immediate = true);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool begun() const { return begun_; }
    bool commit();

private:
    Db& db_;
    bool begun_ = false;
    bool done_ = false;
};

}  // namespace mg::sql
