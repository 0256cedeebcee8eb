#pragma once
// Puts a test's own function into a seam for as long as it lives, as a member of a fixture;
// the real call comes back when it goes.

#include "framework/Seam.h"

#include <type_traits>

template <class Signature> class Replacing {
public:
    Replacing(framework::Seam<Signature>& seam,
              std::type_identity_t<std::function<Signature>> replacement)
        : replaced(seam.Replace(std::move(replacement))) {}

private:
    typename framework::Seam<Signature>::Replacement replaced;
};
