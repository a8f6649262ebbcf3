// Anchors the sdk library while it has no other sources.
