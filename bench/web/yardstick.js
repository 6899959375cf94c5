// The yardstick's first paint: its one caption drawn in the bundled face.
document.fonts.load('11px "Zelmora DejaVu Sans Condensed"').then(() =>
    requestAnimationFrame(() => setTimeout(() => performance.mark('zelmora-first-paint'), 0)));
