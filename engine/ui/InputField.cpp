/*
 * Edits a line of UTF-8 text one code point at a time. Typed text and SetText pass through
 * InsertFiltered; they and the deleting keys end in Replace, which stores the text, moves the
 * caret, refreshes the label and then reports a change. Text input, composition and keys are
 * ignored until ActivateInputField sets the focus, and DeactivateInputField ends the edit. The
 * input method's unfinished composition is kept apart from the value and joined to it only in
 * UpdateLabel, for display.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool InputField::Accepts(const std::u32string& current, size_t at, char32_t c) const {
  // Control characters are refused for every content type, so a line break or tab in the input is
  // dropped.
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType) {
    case ContentType::Standard:
      return true;
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsLatinLetter(c);
    case ContentType::IntegerNumber:
      return IsDigit(c) || (c == '-' && at == 0 && current.find('-') == std::u32string::npos);
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && at == 0 && current.find('-') == std::u32string::npos) ||
             (c == '.' && current.find('.') == std::u32string::npos);
  }
  return false;
}

void InputField::InsertFiltered(std::u32string& characters, size_t& at, const std::u32string& typed) const {
  for (char32_t c : typed) {
    // Refused characters take no room under the limit: with a limit of 3 and IntegerNumber, 1a23
    // typed into an empty field gives 123.
    if (characterLimit > 0 && characters.size() >= static_cast<size_t>(characterLimit)) break;
    if (!Accepts(characters, at, c)) continue;
    characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(at), c);
    ++at;
  }
}

void InputField::Insert(const std::u32string& typed) {
  std::u32string characters = DecodeUtf8(value);
  auto at = static_cast<size_t>(std::clamp(caret, 0, static_cast<int>(characters.size())));
  InsertFiltered(characters, at, typed);
  Replace(std::move(characters), static_cast<int>(at));
}

void InputField::Replace(std::u32string characters, int newCaret) {
  std::string updated = EncodeUtf8(characters);
  caret = std::clamp(newCaret, 0, static_cast<int>(characters.size()));
  // Compared before the move below takes the new string; listeners run last, so they find the
  // text, caret and label already updated.
  const bool changed = updated != value;
  value = std::move(updated);
  UpdateLabel();
  if (changed) onValueChanged.Invoke(value);
}

void InputField::SetText(const std::string& text) {
  std::u32string characters;
  size_t at = 0;
  InsertFiltered(characters, at, DecodeUtf8(text));
  Replace(std::move(characters), static_cast<int>(at));
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused = true;
  caret = static_cast<int>(DecodeUtf8(value).size());
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused) return;
  // Cleared before onEndEdit runs, so a listener that deactivates the field again stops at the
  // guard instead of ending the edit twice.
  focused = false;
  composition.clear();
  UpdateLabel();
  onEndEdit.Invoke(value);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  UpdateLabel();
}

void InputField::OnDisable() {
  if (gameObject().destroyRequested()) {
    // Listeners may be going away with this object: the edit ends without a word.
    focused = false;
    composition.clear();
  } else {
    DeactivateInputField();
  }
  Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  // A field that is already focused is left alone here, because activating it again would send the
  // caret to the end.
  if (IsInteractable() && !focused) ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(const std::string& committed) {
  if (!focused) return;
  // The committed text takes the composition's place; if kept, both would show in the label.
  composition.clear();
  Insert(DecodeUtf8(committed));
}

void InputField::OnTextComposition(const std::string& composing, int) {
  if (!focused) return;
  composition = composing;
  UpdateLabel();
}

void InputField::OnKey(Key key) {
  if (!focused) return;
  std::u32string characters = DecodeUtf8(value);
  const int length = static_cast<int>(characters.size());
  switch (key) {
    case Key::Backspace:
      // While a composition is open the stored text stays as it is. Otherwise, with abc and the
      // caret at 2, b goes and the caret moves to 1.
      if (!composition.empty() || caret == 0) return;
      characters.erase(static_cast<size_t>(caret - 1), 1);
      Replace(std::move(characters), caret - 1);
      return;
    case Key::Delete:
      if (!composition.empty() || caret >= length) return;
      characters.erase(static_cast<size_t>(caret), 1);
      Replace(std::move(characters), caret);
      return;
    case Key::Left: caret = std::max(0, caret - 1); break;
    case Key::Right: caret = std::min(length, caret + 1); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = length; break;
    case Key::Enter:
    case Key::Escape:
    case Key::Back:
      DeactivateInputField();
      return;
    case Key::Tab:
    case Key::S:
    case Key::B:
    case Key::U:
    case Key::T:
    case Key::R:
    case Key::L:
    case Key::H:
    case Key::O:
    case Key::Help:
      return;
  }
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (textComponent) {
    textComponent->supportRichText = false;
    if (composition.empty()) {
      textComponent->text = value;
    } else {
      std::u32string shown = DecodeUtf8(value);
      const auto at = static_cast<size_t>(std::clamp(caret, 0, static_cast<int>(shown.size())));
      // With value ab, the caret at 1 and composition x, the label shows axb; value itself is
      // untouched.
      shown.insert(at, DecodeUtf8(composition));
      textComponent->text = EncodeUtf8(shown);
    }
  }
  if (placeholder) placeholder->SetEnabled(value.empty() && composition.empty());
}
