#pragma once

class GameObject;
class LoadingPanel;

/// The loading panel on a new object covering `parent`: a dimmed backdrop that blocks the
/// screen below, a turning ring and the tip text under it. Hidden until shown.
LoadingPanel& BuildLoadingPanel(GameObject& parent);
