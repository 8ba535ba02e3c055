# Sourced by the scripts that drive the Linux desktop program on a real X
# server, after x11-session.sh: its menus and file dialogs from the keyboard.

# The File menu from the keyboard: Alt+F, then the item's access letter.
file_key() { menu_key f "$1"; }
# A menu of the main window from the keyboard: Alt and the menu's access
# letter, then the item's. With a screen reader's listener on the
# accessibility bus, the first menu the program opens now and then closes
# again at once, so a menu not shown within a second is asked for again, as
# its user would.
menu_key() {
  local tries
  wait_window "Ferrovane netlist converter" >/dev/null
  for ((tries = 0; tries < 5; ++tries)); do
    xdotool keydown alt key "$1" sleep 0.1 keyup alt
    popup_within_a_second && break
  done
  wait_until "the menu" popup_shown
  xdotool key "$2"
}
popup_within_a_second() {
  local tries
  for ((tries = 0; tries < 20; ++tries)); do
    popup_shown && return 0
    sleep 0.05
  done
  return 1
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
