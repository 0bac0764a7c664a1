/* The window icon's PNG bytes; ICON_PNG is the path given by the build. */
    .section .rodata
    .global vessaryn_icon_png
    .global vessaryn_icon_png_end
    .balign 16
vessaryn_icon_png:
    .incbin ICON_PNG
vessaryn_icon_png_end:
    .section .note.GNU-stack,"",@progbits
