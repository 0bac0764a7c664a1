# Sourced by the shell benchmarks: where Debian's pulseaudio is installed,
# starts a PulseAudio server of the benchmark's own, into a null sink, so that
# the game's sound runs as on a player's desktop (a bare Xvfb has no audio
# server, and without one the page's audio output never starts). Needs $work,
# the benchmark's scratch folder, and replaces its EXIT trap with one that
# also stops the server. Prints whether the sound runs.
start_audio_server() {
  if command -v pulseaudio >/dev/null; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=silent" \
      --load=module-native-protocol-unix >/dev/null 2>&1
    trap 'pulseaudio --kill >/dev/null 2>&1; rm -rf "$work"' EXIT
    echo "sound: a PulseAudio server of the benchmark's own, into a null sink"
  else
    echo "sound: no audio server (install pulseaudio), so the sounds do not run"
  fi
}
