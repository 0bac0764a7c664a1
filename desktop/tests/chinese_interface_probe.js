// Starts the page in its Chinese interface whatever the system's language, for
// tests that read the page's own texts: the stored language pick wins at start-up.
localStorage.setItem("kindred-lang", "zh");
