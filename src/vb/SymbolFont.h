#pragma once

#include <string>
#include <string_view>

namespace vb {

// The original drew Greek letters and mathematical signs by writing plain letters in the Symbol font
// ("a" shows alpha, "D" shows Delta). Here such text is turned into the Unicode characters the Symbol font
// shows for those codes, so that any font draws them: a→α b→β c→χ d→δ e→ε f→φ g→γ h→η i→ι j→ϕ k→κ l→λ
// m→μ n→ν o→ο p→π q→θ r→ρ s→σ t→τ u→υ v→ϖ w→ω x→ξ y→ψ z→ζ, the capitals likewise (C→Χ, J→ϑ, V→ς), a few
// ASCII signs (" ∀, $ ∃, ' ∋, * ∗, - −, @ ≅, \ ∴, ^ ⊥, ~ ∼) and the upper half of the font (° ± ≤ ≥ × ÷
// ≠ ≈ ∞ ∂ ∑ ∫ √ arrows …). Characters are read as codes of the ANSI code page: a Latin-1 character
// stands for its code; characters outside the font's table stay as they are.

char32_t symbolFontToUnicode(char32_t c);
std::string symbolFontToUnicode(std::string_view utf8);

} // namespace vb
