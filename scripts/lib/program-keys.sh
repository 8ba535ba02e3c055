# Sourced by the scripts that drive the Linux desktop program on a real X
# server, after x11-session.sh: its menus and file dialogs from the keyboard.

# The File menu from the keyboard: Alt+F, then the item's access letter.
file_key() { menu_key f "$1"; }
# A menu of the main window from the keyboard: Alt and the menu's access
# letter, then the item's. Alt goes down a moment before the letter and up a
# moment after, as a hand presses them: with a listener on the accessibility
# bus, the program's first menu, asked for by an Alt and a letter pressed
# within the same few milliseconds, closed again at once.
menu_key() {
  wait_window "Ferrovane netlist converter" >/dev/null
  xdotool keydown alt sleep 0.15 key "$1" sleep 0.15 keyup alt
  wait_until "the menu" popup_shown
  xdotool key "$2"
}
# A menu or an opened list: a frameless window that bears the program's name.
popup_shown() {
  local id
  for id in $(xwininfo -root -children | awk '/"Ferrovane"/ {print $1}'); do
    xwininfo -id "$id" | grep -q 'IsViewable' && return 0
  done
  return 1
}
# Types a path into a file dialog's name field and presses Enter.
choose_file() {
  local dialog
  dialog=$(wait_window "$1")
  xdotool key ctrl+a
  type_text "$2"
  xdotool key Return
  wait_gone "$1"
}
