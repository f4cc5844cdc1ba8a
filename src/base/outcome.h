// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The result of an operation that can be refused: success, or the reason in
// words a person can act on. Nothing in the program throws.
#pragma once

#include <string>
#include <utility>

namespace quorvant {

class [[nodiscard]] Outcome {
public:
    static Outcome success() { return Outcome{}; }
    static Outcome refused(std::string reason) { return Outcome{std::move(reason)}; }

    bool ok() const { return m_reason.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& reason() const { return m_reason; }

private:
    Outcome() = default;
    explicit Outcome(std::string reason) : m_reason(std::move(reason)) {}
    std::string m_reason;
};

} // namespace quorvant
