// Warnings and failures, one at a time, in a modal alert dialog with OK.
import { $ } from './dom.js';

/** @type {{text: string, done: () => void}[]} */
const queue = [];
let showing = false;

/** Shows a message; resolves once it is dismissed. */
export function showMessage(/** @type {string} */ text) {
    return new Promise((resolve) => {
        queue.push({ text, done: () => resolve(undefined) });
        if (!showing) next();
    });
}

function next() {
    const item = queue.shift();
    const dialog = /** @type {HTMLDialogElement} */ ($('dlgMessage'));
    if (!item) {
        showing = false;
        return;
    }
    showing = true;
    const back = /** @type {HTMLElement | null} */ (document.activeElement);
    $('msgText').textContent = item.text;
    dialog.showModal();
    $('cmdMessageOk').focus();
    dialog.addEventListener(
        'close',
        () => {
            back?.focus?.();
            item.done();
            next();
        },
        { once: true },
    );
}

export function initMessages() {
    $('cmdMessageOk').addEventListener('click', () => /** @type {HTMLDialogElement} */ ($('dlgMessage')).close());
}
