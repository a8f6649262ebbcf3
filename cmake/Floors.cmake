# The game's folders as floors, bottom first: a folder includes its own floor
# and those below it, never one above. docs/architecture.md says what each holds.
set(CASETOWN_FLOORS core platform_sdk services liveops level ui_kit features town gameplay main_menu game)
