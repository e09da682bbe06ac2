# SPDX-License-Identifier: GPL-3.0-or-later
# Under a StatusNotifierItem host (a watcher on the session bus instead of
# an XEmbed tray) the icon goes over D-Bus as pictures drawn whole at each
# size, at scales 1 and 2: square, the drawing filling it from top to bottom.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound --no-tray

# The watcher: takes the item's registration and says a host is there.
/usr/bin/python3 - "$E2E_TMP/items" <<'PY' >"$E2E_TMP/watcher.log" 2>&1 &
import sys
from gi.repository import Gio, GLib
XML = """<node><interface name="org.kde.StatusNotifierWatcher">
<method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
<method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
<property name="RegisteredStatusNotifierItems" type="as" access="read"/>
<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
<property name="ProtocolVersion" type="i" access="read"/>
</interface></node>"""
items = []
def call(conn, sender, path, iface, method, params, invocation):
    if method == "RegisterStatusNotifierItem":
        items.append(params.unpack()[0])
        with open(sys.argv[1], "a") as out:
            out.write("%s %s\n" % (sender, items[-1]))
    invocation.return_value(None)
def get(conn, sender, path, iface, name):
    if name == "RegisteredStatusNotifierItems":
        return GLib.Variant("as", items)
    if name == "IsStatusNotifierHostRegistered":
        return GLib.Variant("b", True)
    return GLib.Variant("i", 0)
node = Gio.DBusNodeInfo.new_for_xml(XML)
Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.StatusNotifierWatcher", 0,
                 lambda conn, name: conn.register_object("/StatusNotifierWatcher", node.interfaces[0], call, get, None),
                 None, lambda *a: sys.exit(1))
GLib.MainLoop().run()
PY
e2e_track $!
watcher_up() {
    gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered
}
e2e_wait 10 watcher_up || e2e_fail "the watcher did not start: $(cat "$E2E_TMP/watcher.log")"

for scale in 1 2; do
    rm -f "$E2E_TMP/items"
    QT_SCALE_FACTOR=$scale e2e_run_orvane
    e2e_wait 15 test -s "$E2E_TMP/items" || e2e_fail "no item registered at scale $scale"
    read -r sender item <"$E2E_TMP/items"
    path=/StatusNotifierItem
    [[ "$item" == /* ]] && path=$item
    /usr/bin/python3 - "$sender" "$path" "$scale" <<'PY' || e2e_fail "the icon over D-Bus is not whole at scale $scale"
import sys
from gi.repository import Gio, GLib
sender, path, scale = sys.argv[1:]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
reply = bus.call_sync(sender, path, "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "IconPixmap")),
                      None, 0, 10000, None)
images = reply.unpack()[0]
assert images, "no pictures"
for width, height, data in images:
    assert width == height and len(data) == 4 * width * height, (width, height, len(data))
    # ARGB in network byte order: the alpha is the first byte of each pixel.
    rows = [y for y in range(height) if any(data[4 * (y * width + x)] > 64 for x in range(width))]
    cols = [x for x in range(width) if any(data[4 * (y * width + x)] > 64 for y in range(height))]
    ink_h, ink_w = rows[-1] - rows[0] + 1, cols[-1] - cols[0] + 1
    print("scale %s: %dx%d, drawing %dx%d" % (scale, width, height, ink_w, ink_h))
    assert ink_h >= height * 3 // 4 and ink_w >= width * 3 // 4, "drawing %dx%d in %d" % (ink_w, ink_h, width)
PY
    kill "$E2E_APP_PID"
    e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "the program did not end at scale $scale"
done
echo PASS
