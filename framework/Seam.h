#pragma once
// A place where the program meets the outside world: a call that goes to the real
// platform unless a replacement has been put in, as a test does for its duration.

#include <functional>
#include <utility>

namespace framework {

template <class Signature> class Seam;

template <class Result, class... Args> class Seam<Result(Args...)> {
  public:
    explicit Seam(Result (*real)(Args...)) : real(real) {}

    Result operator()(Args... args) const {
        return replacement ? replacement(std::forward<Args>(args)...)
                           : real(std::forward<Args>(args)...);
    }

    // An empty function puts the real call back.
    void Replace(std::function<Result(Args...)> function) { replacement = std::move(function); }

  private:
    Result (*real)(Args...);
    std::function<Result(Args...)> replacement;
};

} // namespace framework
