#pragma once
// A value kept out of line, for a record's rarely recorded part: a series read from a data
// file holds tens of thousands of records that never record it, and each pays one pointer
// instead of the whole value. Null until first written; reading a null box gives a shared
// default value. Copies are deep and equality is by value, so a record holding a Boxed<T>
// copies and compares as if it held the T itself.
#include <memory>
#include <utility>

namespace mg {

template <class T>
class Boxed {
public:
    Boxed() = default;
    Boxed(T v) { *this = std::move(v); }  // NOLINT(google-explicit-constructor): stands for a T
    Boxed(const Boxed& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& o) {
        if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    // A default value is stored as null, so that assigning "nothing recorded" costs nothing.
    Boxed& operator=(T v) {
        if (v == Default())
            p_.reset();
        else if (p_)
            *p_ = std::move(v);
        else
            p_ = std::make_unique<T>(std::move(v));
        return *this;
    }

    const T& operator*() const { return p_ ? *p_ : Default(); }
    const T* operator->() const { return &**this; }
    operator const T&() const { return **this; }  // NOLINT(google-explicit-constructor)
    // The value to write to, allocated on first use.
    T& edit() {
        if (!p_) p_ = std::make_unique<T>();
        return *p_;
    }
    // Whether a value is held (it may still equal the default after edit()).
    bool allocated() const { return p_ != nullptr; }

    friend bool operator==(const Boxed& a, const Boxed& b) { return *a == *b; }
    friend bool operator==(const Boxed& a, const T& b) { return *a == b; }

private:
    static const T& Default() {
        static const T v{};
        return v;
    }
    std::unique_ptr<T> p_;
};

}  // namespace mg
