#pragma once
// A place where the program meets the outside world (a dialog, the clock): one function
// with the real path as its default, which a test may replace for a while.

#include <functional>
#include <utility>

namespace framework {

template <class Signature> class Seam;

template <class Result, class... Args> class Seam<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    explicit Seam(Function real) : real(std::move(real)), current(this->real) {}
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    Result operator()(Args... args) const { return current(std::forward<Args>(args)...); }

    // Puts the real function back when it goes.
    class Replacement {
    public:
        explicit Replacement(Seam& seam) : seam(seam) {}
        ~Replacement() { seam.current = seam.real; }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Seam& seam;
    };

    // Calls replacement instead of the real function while the result lives.
    [[nodiscard]] Replacement Replace(Function replacement) {
        current = std::move(replacement);
        return Replacement(*this);
    }

private:
    Function real;
    Function current;
};

} // namespace framework
