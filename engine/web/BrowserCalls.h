#pragma once
// The browser services engine/web calls, implemented in library_beamora.js. Strings that come
// back are malloc'd and freed by the caller (TakeBrowserText does that).
#include <cstddef>
#include <string>

extern "C" {
char* beamora_prefs_take_loaded();
void beamora_prefs_write(const char* json);
int beamora_prefs_has_unwritten();
int beamora_prefs_state();
void beamora_font_metrics(float pixelSize, float* ascentAndLineHeight);
float beamora_font_advance(unsigned codepoint, float pixelSize);
void beamora_font_raster(unsigned codepoint, int pixelSize, int extent, unsigned char* pixels, int* box);
int beamora_audio_play(int channel, const char* path, float volume, int loop);
void beamora_audio_stop(int channel);
void beamora_audio_set_volume(int channel, float volume);
int beamora_audio_is_playing(int channel);
void beamora_audio_pause_all(int pause);
int beamora_open_url(const char* url);
char* beamora_digest(const char* name, const char* bytes, size_t length);
void beamora_http_post(void (*arrived)(void* owner, unsigned id, int status, int kind, char* body, char* reason),
                       void* owner, unsigned id, const char* url, const char* body, int timeoutMs, double maxBodyBytes);
void beamora_http_cancel(unsigned id);
int beamora_is_online();
int beamora_clipboard_set(const char* text);
char* beamora_clipboard_get();
char* beamora_preferred_locales();
char* beamora_query_parameter(const char* name);
void beamora_report_dump(const char* line);
void beamora_report_error(const char* line);
/// `level` is Log::Level: 0 debug, 1 info, 2 warning, 3 error.
void beamora_console_log(int level, const char* line);
void beamora_report_done(int status);
void beamora_first_frame();
/// Gives the page the running game's hooks (none: the game is gone).
void beamora_page_register(void* user, void (*stop)(void*), int (*calm)(void*), int (*language)(void*));
}

/// Copies a string the browser handed over and frees it; none gives the empty string.
std::string TakeBrowserText(char* text);
