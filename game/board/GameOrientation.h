#pragma once

/// Which way the game is held; decides how the camera reads the screen's aspect ratio.
enum class GameOrientation { Portrait = 0, Landscape = 1 };
