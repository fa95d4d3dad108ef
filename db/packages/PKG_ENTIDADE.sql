-- VORNA_VEN.PKG_ENTIDADE
CREATE SCHEMA IF NOT EXISTS pkg_entidade;

-- Turns a pending pre-registration into an entity with its client kind:
-- the entity row, the client row (the client code is the entity code), the
-- client link, and the pre-registration marked effective with the entity's
-- key. A row that is not pending ('P') is refused and nothing changes.
CREATE OR REPLACE FUNCTION pkg_entidade.efetivar_pre_cadastro_cliente(p_id_entidade_pre_cadastro numeric)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  p      vorna_ven.entidade_pre_cadastro%ROWTYPE;
  novo   numeric;
  agora  timestamp(0) := vorna.data_servidor();
  quem   text := upper(session_user::text);
BEGIN
  SELECT * INTO p FROM vorna_ven.entidade_pre_cadastro
   WHERE id_entidade_pre_cadastro = p_id_entidade_pre_cadastro FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pré cadastro % não encontrado.', p_id_entidade_pre_cadastro;
  END IF;
  IF p.situacao <> 'P' THEN
    RAISE EXCEPTION 'O pré cadastro % não está pendente.', p_id_entidade_pre_cadastro;
  END IF;
  novo := nextval('vorna_ven.sq_entidade');
  INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, fantasia,
                                  endereco, numero, complemento_endereco, bairro, cidade, uf, cep, id_pais,
                                  e_mail, caixa_postal, fone, fax, celular, contato, rg_inscricao,
                                  inscricao_municipal, data_nascimento, observacao, data_cadastro, usuario,
                                  ativa, aprovacao, documento_temporario, simples_nacional,
                                  nao_contribuinte_icms, parte_relacionada, regime_especial)
  VALUES (novo, novo, p.tipo_entidade, coalesce(p.cpf_cnpj, novo::text), p.razao_social, p.fantasia,
          p.endereco, p.endereco_numero, p.endereco_complemento, p.endereco_bairro, p.cidade, p.uf, p.cep,
          p.id_pais, p.e_mail, p.caixa_postal, p.fone, p.fax, p.celular, p.contato, p.rg_inscricao,
          p.inscricao_municipal, p.data_nascimento, p.observacao, agora::date, quem, 1, 'S', 0, 0, 0, 0, 0);
  INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, inscricao_estadual, razao_social,
                                 nome_fantazia, cep, endereco, numero, bairro, cidade, uf, caixa_postal, e_mail,
                                 fone, fax, codigo_cidade, origem, data_cadastro)
  VALUES (novo, novo, p.tipo_entidade, p.cpf_cnpj, p.rg_inscricao, p.razao_social, p.fantasia, p.cep, p.endereco,
          p.endereco_numero, p.endereco_bairro, p.cidade, p.uf, p.caixa_postal, p.e_mail, p.fone, p.fax,
          coalesce((SELECT c.codigo_cidade FROM vorna_fin.cep c WHERE c.cep = p.cep), 0), 'C', agora);
  INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
  SELECT nextval('vorna_ven.sq_relacionamento_entidade'), novo, t.id_tipo_entidade
    FROM vorna_ven.tipo_entidade t WHERE t.codigo_tipo_entidade = 1;
  UPDATE vorna_ven.entidade_pre_cadastro
     SET id_entidade = novo, situacao = 'E', data_efetivacao = agora, usuario_criacao_efetiva = quem
   WHERE id_entidade_pre_cadastro = p_id_entidade_pre_cadastro;
  RETURN novo;
END $$;

-- Check digit of a Paraguayan RUC (modulus 11 on base 11): each digit from
-- the right weighs 2, 3, ... up to the base and then 2 again; a remainder
-- above 1 gives 11 minus the remainder, else 0. Anything but digits is
-- ignored. Returns the digit as text; empty input gives NULL.
CREATE OR REPLACE FUNCTION pkg_entidade.pa_calcular_dv_11_a(p_numero text, p_base integer DEFAULT 11)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d     text := regexp_replace(coalesce(p_numero, ''), '[^0-9]', '', 'g');
  soma  integer := 0;
  peso  integer := 2;
  resto integer;
  i     integer;
BEGIN
  IF d = '' THEN
    RETURN NULL;
  END IF;
  FOR i IN REVERSE length(d)..1 LOOP
    soma := soma + (ascii(substr(d, i, 1)) - 48) * peso;
    peso := CASE WHEN peso >= p_base THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN (CASE WHEN resto > 1 THEN 11 - resto ELSE 0 END)::varchar;
END $$;
