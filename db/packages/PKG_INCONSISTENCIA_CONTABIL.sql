-- VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies of the accounting
-- posting. The posting notes each one (adiciona_inconsistencia, committed
-- before it raises its "CTB_ONLINE" error); the library then records them for
-- its report (grava_inconsistencia) and clears the package's state
-- (zera_inconsistencia). Everything is per session.
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;

CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.adiciona_inconsistencia(
    p_codigo_empresa numeric, p_data date, p_chave text, p_especie text, p_documento text,
    p_descricao_erro text) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO vorna_fis.inconsistencia_contabil_pendente
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro);
$$;

CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO vorna_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM vorna_fis.inconsistencia_contabil_pendente
   WHERE sessao = vorna.sessao_atual();
$$;

CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM vorna_fis.inconsistencia_contabil_pendente WHERE sessao = vorna.sessao_atual();
$$;
