# Sourced by the scripts that listen to the desktop program as a screen
# reader does: how the Qt it is built with tells the footprint dialog's part.
# Up to Qt 6.7 the combo box's description holds the pins line and the fit,
# and a notification shown says the settled fit; from 6.8, where a
# description's change is spoken, the help text holds them, the description
# is empty, and an announcement says the settled fit.
qt_version=$(pkg-config --modversion Qt6Core)
qt_announces=
printf '%s\n' 6.8 "$qt_version" | sort -V -C && qt_announces=1

# The part's lines, the pins line and the fit, as atspi-read tells them
# after the name: the description, then the help text where there is one.
part_told() {
  [ -n "$qt_announces" ] && printf '\t'
  printf '%s\\n%s' "$1" "$2"
}
