/* The bridge script's text, NUL-terminated; BRIDGE_SCRIPT is the path given by the build. */
    .section .rodata
    .global vessaryn_bridge_script
vessaryn_bridge_script:
    .incbin BRIDGE_SCRIPT
    .byte 0
    .section .note.GNU-stack,"",@progbits
