#pragma once
// Puts a test's own function into a seam for as long as it lives, then the real call back.

#include "framework/Seam.h"

#include <type_traits>

template <class Signature> class Replacing {
  public:
    Replacing(framework::Seam<Signature>& seam,
              std::type_identity_t<std::function<Signature>> replacement)
        : seam(seam) {
        seam.Replace(std::move(replacement));
    }
    ~Replacing() { seam.Replace({}); }
    Replacing(const Replacing&) = delete;
    Replacing& operator=(const Replacing&) = delete;

  private:
    framework::Seam<Signature>& seam;
};
