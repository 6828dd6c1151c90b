"""The names of the documents open in the program PID, one a line, sorted, as
the accessibility bus shows the document windows (the ShellOpen*Test.sh
scripts, after e2e_start_accessibility).

    open_documents.py PID
"""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import time
import a11y
app = None
for _ in range(150):
    app = a11y.application(int(sys.argv[1]))
    if app is not None:
        break
    time.sleep(0.2)
if app is None:
    sys.exit("the program is not on the accessibility bus")
names = []
# A document window's own controls are not searched: 300 forms of 148
# controls would take minutes over the bus.
def collect(node):
    try:
        name = node.get_name() or ""
        if node.get_role_name() == "frame" and name.endswith(".dvn") and " - " not in name:
            names.append(name)
            return
        count = node.get_child_count()
    except Exception:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            collect(child)
collect(app)
print("\n".join(sorted(names)))
