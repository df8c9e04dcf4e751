#!/usr/bin/python3
# Starts Debian's Orca with its default settings in this session only, and
# writes each utterance to SPEECH_LOG as Orca hands it to speech, one line
# at a time, flushed at once.
#
# Not /usr/bin/orca: that one refuses to start while any other Orca of the
# same user runs, and is a process named "orca" that another user's
# `orca --replace` kills. This one keeps the name of its interpreter and
# looks at no other process.
#
#   run_orca.py SPEECH_LOG DEBUG_LOG    (XDG_DATA_HOME: Orca's settings folder)
import logging
import sys

from orca import debug


def main(speech_log, debug_log):
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_log, 'w', buffering=1)
    # Orca's own hook for regression tests: its "speech" log gets every
    # utterance and every echoed key.
    handler = logging.FileHandler(speech_log, mode='w')
    handler.setFormatter(logging.Formatter('%(message)s'))
    logging.getLogger('speech').addHandler(handler)

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
