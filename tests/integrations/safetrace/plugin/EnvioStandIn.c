/* A stand-in of the traceability sending plug-in for the tests: each call is
   appended to the file SAFETRACE_TESTE_REGISTRO (the four texts, one a line,
   then a line "--"), and the answer is SAFETRACE_TESTE_RESPOSTA ("<nulo>":
   no answer; "<eco>": a refusal that repeats the password), or, with
   SAFETRACE_TESTE_RESPOSTA_BYTES=N, N letters "x". Built without ENVIO_XML it
   lacks the entry point. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef ENVIO_XML
const char *envioXML(const char *url, const char *xml, const char *usuario, const char *senha) {
    static char resposta[4096];
    const char *registro = getenv("SAFETRACE_TESTE_REGISTRO");
    const char *texto = getenv("SAFETRACE_TESTE_RESPOSTA");
    if (registro) {
        FILE *f = fopen(registro, "a");
        if (f) {
            fprintf(f, "%s\n%s\n%s\n%s\n--\n", url, xml, usuario, senha);
            fclose(f);
        }
    }
    const char *bytes = getenv("SAFETRACE_TESTE_RESPOSTA_BYTES");
    if (bytes) {
        static char *grande = NULL;
        const size_t n = (size_t)strtoull(bytes, NULL, 10);
        free(grande);
        grande = malloc(n + 1);
        if (!grande) return NULL;
        memset(grande, 'x', n);
        grande[n] = '\0';
        return grande;
    }
    if (texto && strcmp(texto, "<nulo>") == 0) return NULL;
    if (texto && strcmp(texto, "<eco>") == 0) {
        snprintf(resposta, sizeof resposta, "FALHA: credencial %s/%s recusada", usuario, senha);
        return resposta;
    }
    snprintf(resposta, sizeof resposta, "%s", texto ? texto : "");
    return resposta;
}
#else
int envioXMLAusente(void) {
    return 0;
}
#endif
