// Small helpers for the page's elements.

/** The element with this id (the page's own markup holds every id asked for). @returns {any} */
export function $(/** @type {string} */ id) {
    const e = document.getElementById(id);
    if (!e) throw new Error(`no element #${id}`);
    return e;
}

/** Offers bytes or text as a download under a file name. */
export function download(/** @type {Blob} */ blob, /** @type {string} */ name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}

/** A canvas's picture as a PNG blob. */
export function pngOf(/** @type {HTMLCanvasElement} */ canvas) {
    return new Promise((resolve, reject) =>
        canvas.toBlob((b) => (b ? resolve(b) : reject(new Error('The picture could not be made.'))), 'image/png'));
}

/** Element with text content. */
export function el(/** @type {string} */ tag, /** @type {string} */ text = '', /** @type {Record<string,string>} */ attrs = {}) {
    const e = document.createElement(tag);
    if (text) e.textContent = text;
    for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
    return e;
}
