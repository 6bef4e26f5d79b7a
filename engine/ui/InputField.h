#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class Text;

enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber };

/// A one-line text entry. Pressing it selects and focuses it; while focused, typed text is
/// inserted at the caret (filtered by contentType and cut at characterLimit), the input
/// method's composition is shown at the caret until it commits, and Enter, Escape, Back or
/// selecting something else ends the edit (and so does disabling it, except while it is
/// being destroyed). The text shows in textComponent (as written, tags
/// and all) and the placeholder shows while it is empty.
class InputField : public Selectable, public ITextInputHandler {
 public:
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  int characterLimit = 0;  ///< characters; 0 for no limit
  ContentType contentType = ContentType::Standard;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return value; }
  /// Replaces the text (filtered and limited as typing is) and puts the caret at its end.
  void SetText(const std::string& text);
  bool isFocused() const { return focused; }
  int caretPosition() const { return caret; }
  const std::string& compositionString() const { return composition; }

  void ActivateInputField();
  void DeactivateInputField();

  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& committed) override;
  void OnTextComposition(const std::string& composing, int cursor) override;
  void OnKey(Key key) override;
  bool WantsTextInput() const override { return focused; }

 private:
  bool Accepts(const std::u32string& current, size_t at, char32_t c) const;
  void InsertFiltered(std::u32string& characters, size_t& at, const std::u32string& typed) const;
  void Insert(const std::u32string& typed);
  void Replace(std::u32string characters, int newCaret);
  void UpdateLabel();

  std::string value;
  std::string composition;
  int caret = 0;  // in characters
  bool focused = false;
};
