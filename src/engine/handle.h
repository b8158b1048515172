#pragma once
// Non-owning references into the object tree. A handle to an object or
// component that has been destroyed reads as empty, so a stale controller
// field can be tested and never dangles.
#include <memory>
#include <string>

#include "engine/errors.h"

namespace engine {

// Owned by every object and component; ends the moment it is destroyed.
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    // A copy (of a component or object being cloned) is a new life.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) = delete;
    void end() { *alive_ = false; }
    // Gives out a fresh token; everything holding the old one lets go.
    void renew() { alive_ = std::make_shared<bool>(true); }
    bool alive() const { return *alive_; }
    std::weak_ptr<bool> token() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

inline bool tokenAlive(const std::weak_ptr<bool>& token) {
    auto alive = token.lock();
    return alive && *alive;
}

template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* target, std::weak_ptr<bool> token, std::string label = {})
        : target_(target), token_(std::move(token)), label_(std::move(label)) {}
    // Conversion between related types (a handle to a derived component used as its base).
    template <class U> Handle(const Handle<U>& other)
        : target_(other.rawUnchecked()), token_(other.token()), label_(other.label()) {}

    T* get() const { return tokenAlive(token_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Dereferencing an empty handle is a missing object: it ends the running
    // handler or routine with one log line.
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    T& require() const {
        if (T* t = get()) return *t;
        throw MissingObject(label_.empty() ? std::string("(unset reference)") : label_);
    }
    void reset() { *this = Handle(); }
    const std::string& label() const { return label_; }
    const std::weak_ptr<bool>& token() const { return token_; }
    T* rawUnchecked() const { return target_; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<bool> token_;
    std::string label_;
};

}  // namespace engine
