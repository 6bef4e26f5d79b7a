#pragma once

/// The ad networks the earlier SDK manager rotates its requests over.
enum class EADType { Admob = 0, TopOn = 1, TapAdn = 2 };
