#pragma once
// A place where the program meets the outside world (a dialog, the clock): one function
// with the real path as its default, which a test may replace for a while.

#include <functional>
#include <utility>
#include <vector>

namespace framework {

template <class Signature> class Seam;

template <class Result, class... Args> class Seam<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    explicit Seam(Function real) : real(std::move(real)) {}
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    // The newest replacement still alive, or else the real function. Called through a
    // copy, so that a replacement may come to its end while it runs.
    Result operator()(Args... args) const {
        const Function function = replacements.empty() ? real : replacements.back()->function;
        return function(std::forward<Args>(args)...);
    }

    // Stands in for the real function while it lives. Replacements nest: when one goes,
    // the one it covered is called again.
    class Replacement {
    public:
        ~Replacement() { std::erase(seam.replacements, this); }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        friend class Seam;
        Replacement(Seam& seam, Function function) : seam(seam), function(std::move(function)) {
            seam.replacements.push_back(this);
        }

        Seam& seam;
        Function function;
    };

    // Calls replacement instead of the current function while the result lives.
    [[nodiscard]] Replacement Replace(Function replacement) {
        return Replacement(*this, std::move(replacement));
    }

private:
    Function real;
    std::vector<const Replacement*> replacements;
};

} // namespace framework
