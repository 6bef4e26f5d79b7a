#pragma once

class Engine;
struct GameSceneSetup;

/// Starts the game scene again on what the store holds now (after a save code was imported):
/// the running game stops writing at once, its scene and the interface and sound objects it
/// made (which outlive scene loads) go at the end of the frame, and a new game scene is built
/// from `setup` and starts on the next frame.
void RestartGameScene(Engine& engine, const GameSceneSetup& setup);
