// TestWorld fixture (filled by the engine work).
