#pragma once

/// How a text handed to a widget is read: `Rich` applies its tags; `Plain` shows it exactly as
/// received, for texts from outside the game (service messages, what a player typed).
enum class TextMarkup { Rich, Plain };
