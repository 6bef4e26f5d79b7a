#pragma once
#include <optional>
#include <string>
#include <string_view>

/// A save code carried in the fragment of the browser build's address, so that a phone's camera
/// opens the game with it: "<address>#save=BEAMORA-SAVE.1.…", or, shorter and so easier to
/// scan, "<address>#save=z.<the code's key list deflated, in URL-safe base64>", from which the
/// same code is sealed again. The fragment never reaches a server.
namespace SaveLink {

/// The address for `code` on the browser build at `webUrl`, in the shorter form.
std::string ForPhone(const std::string& code, const std::string& webUrl);
/// The code a fragment ("save=…", with or without its "#") carries; none when it carries none.
/// The code is outside input like any pasted one: the caller checks it with SaveCode::Read (a
/// compressed part that does not inflate comes back as it stands, to be refused there).
std::optional<std::string> CodeOf(std::string_view fragment);

}  // namespace SaveLink
