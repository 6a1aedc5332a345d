#pragma once

#include <QString>

// The PulseAudio client library, which SDL and ALSA's pulse plugin use, starts a sound server
// of its own when it finds none and its configuration allows it (Debian's pulseaudio package
// allows it). The game never starts a sound server: before the sound device is first opened,
// the library is pointed (PULSE_CLIENTCONFIG) at a configuration in folder that reads the
// files it would have read anyway and then turns starting a server off. Nothing is changed
// when a server is named (PULSE_SERVER), since the library never starts one then. Returns
// whether the library is kept from starting a server.
bool keepPulseFromSpawningServer(const QString& folder);
